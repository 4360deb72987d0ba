#include <dlfcn.h>

#include <filesystem>

#include "support/Sanitizers.h"

// Two libraries here were not built for the sanitizers, so the race detector cannot see the locks that their own
// threads take and reports races between them: the GL driver, and the loopback server of the tests. The driver also
// keeps some memory to the end. Our code is still checked in full.
extern "C" const char* __tsan_default_suppressions() {
    return "race:_dri.so\n"
           "race:libgallium\n"
           "deadlock:_dri.so\n"
           "thread:_dri.so\n"
           "race:libcpp-httplib\n";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL\n";
}

namespace test {

void KeepGraphicsDriversLoaded() {
    // The leak check runs at exit, after the driver has been unloaded, and could not tell its memory from ours.
    // Keeping the drivers loaded to the end lets it name them.
    static const bool kept = [] {
        for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2"}) {
            dlopen(library, RTLD_LAZY | RTLD_NODELETE);
        }
        std::error_code ignored;
        for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib/dri"}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
                if (entry.path().filename().string().ends_with("swrast_dri.so")) {
                    dlopen(entry.path().c_str(), RTLD_LAZY | RTLD_NODELETE);
                }
            }
        }
        return true;
    }();
    (void)kept;
}

}  // namespace test
