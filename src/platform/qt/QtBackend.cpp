// Qt backend.
namespace tb {}
