// The program's own source is no library's and is not batched.
namespace {

int roll_of(int die) {
    return die;
}

}  // namespace

int main() {
    return roll_of(0);
}
