// Circuit test: run once more against the core with the shortcut checks on.
int a = 1;
