// A test file whose helpers are its own.
namespace {
namespace VARNMOOR_UNITY_ID {
int helper() {
    return 1;
}
}  // namespace VARNMOOR_UNITY_ID
}  // namespace
