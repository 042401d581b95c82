// Defines one global int with value 1, with no test case.
int b = 1;
