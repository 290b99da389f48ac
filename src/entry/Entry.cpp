// Entry screens.
namespace tb {}
