// The software GL driver is not built for the race detector, so it cannot see the locks that the driver's own threads
// take, and reports races between them. Those are the driver's affair; our code is still checked in full.
extern "C" const char* __tsan_default_suppressions() {
    return "race:_dri.so\n"
           "race:libgallium\n"
           "deadlock:_dri.so\n"
           "thread:_dri.so\n";
}
