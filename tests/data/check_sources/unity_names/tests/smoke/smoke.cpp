// A program of its own, not batched.
namespace {
int helper() {
    return 1;
}
}  // namespace
