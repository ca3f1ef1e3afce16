#include <cstdio>
int main() { std::puts("Korvan Talmaro Vs. 6.08"); return 0; }
