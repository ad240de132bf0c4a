/* The floor of any process: start and end. */
int main(void) { return 0; }
