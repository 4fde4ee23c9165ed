// The film module's programs are not batched either.
namespace {

constexpr int kLimit = 25;

}  // namespace

int film_limit() {
    return kLimit;
}
