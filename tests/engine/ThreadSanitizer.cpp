// Two libraries here were not built for the race detector, so it cannot see the locks that their own threads take and
// reports races between them: the software GL driver, and the loopback server of the tests. Our code is still
// checked in full.
extern "C" const char* __tsan_default_suppressions() {
    return "race:_dri.so\n"
           "race:libgallium\n"
           "deadlock:_dri.so\n"
           "thread:_dri.so\n"
           "race:libcpp-httplib\n";
}
