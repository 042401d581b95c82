// Variables for the program-state check's own test (program_state_test.cpp), in a library of
// their own that the check reads as it reads the program's: each kind of variable it must tell.
#pragma once

namespace statefixture {

// A registration: its flag kept, a count beside it not.
int Register();
// The same never called: its keeping line has not run.
int NeverCalled();
// Each returns its own file's cache, a namesake of the other's.
int CacheHere();
int CacheThere();
// Writes a variable of each other name and place at every call (none of them kept): an
// anonymous namespace's, a thread's, a file's static, a class's static member; reads constants
// built as the library loads.
int Count();

struct Tally {
    static int total;
};

}  // namespace statefixture
