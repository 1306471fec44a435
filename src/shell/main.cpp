#include "shell/program.h"

int main() { RunGame(); }
