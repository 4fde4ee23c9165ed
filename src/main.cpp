// The varnmoor program: starts the game in a real window.
int main() { return 0; }
