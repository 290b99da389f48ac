// tbk: the headless ledger tool.
int main() { return 0; }
