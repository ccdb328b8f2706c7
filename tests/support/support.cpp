// Shared fixtures for the layer tests live beside this file.
namespace ost::test {
void linkSupport() {}
}  // namespace ost::test
