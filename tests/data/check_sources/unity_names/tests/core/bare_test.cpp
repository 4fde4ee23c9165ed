// A test file whose helpers could meet another file's in its batch.
namespace {
int helper() {
    return 1;
}
}  // namespace
