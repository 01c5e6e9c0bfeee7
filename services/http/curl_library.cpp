/*
 * Opens libcurl at run time and fills a table of function pointers, so the program can start
 * without the library. Get runs Load once and returns the table, or null when the library or one
 * of its functions is absent. Callers must test for null before using a pointer.
 */
#include "services/http/curl_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace Services {
namespace {
// The library's run-time name (its soname), as the program linked at build time would have asked for.
constexpr const char* kLibraryName = "libcurl.so.4";

// The pointer type is deduced from the field passed in, so the compiler cannot check it against
// the real function: each field must be declared with curl's exact signature.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) Engine::LogError(std::string("HTTP: libcurl has no ") + name + "; requests fail");
  return function != nullptr;
}
}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  // Opened once for the whole process and never closed: curl's resolver threads may outlive a client.
  static const CurlLibrary* const library = [] {
    // Static, so the returned address stays valid. A failed load is remembered as well: later
    // calls get null without another attempt.
    static CurlLibrary loaded;
    return loaded.Load() ? &loaded : nullptr;
  }();
  return library;
}

bool CurlLibrary::Load() {
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL keeps
  // curl's symbols from libraries loaded afterwards.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    Engine::LogError(std::string("HTTP: cannot open ") + kLibraryName + " (" + (why ? why : "no reason given") +
                     "); requests fail");
    return false;
  }
  // The chain stops at the first missing name, so one function is logged and the fields after it
  // are not filled.
  const bool found = Find(library, "curl_global_init", global_init) &&
                     Find(library, "curl_global_cleanup", global_cleanup) &&
                     Find(library, "curl_version_info", version_info) && Find(library, "curl_easy_init", easy_init) &&
                     Find(library, "curl_easy_cleanup", easy_cleanup) &&
                     Find(library, "curl_easy_setopt", easy_setopt) &&
                     Find(library, "curl_easy_getinfo", easy_getinfo) &&
                     Find(library, "curl_easy_escape", easy_escape) &&
                     Find(library, "curl_easy_strerror", easy_strerror) && Find(library, "curl_free", free_text) &&
                     Find(library, "curl_getdate", getdate) && Find(library, "curl_slist_append", slist_append) &&
                     Find(library, "curl_multi_init", multi_init) &&
                     Find(library, "curl_multi_cleanup", multi_cleanup) &&
                     Find(library, "curl_multi_add_handle", multi_add_handle) &&
                     Find(library, "curl_multi_remove_handle", multi_remove_handle) &&
                     Find(library, "curl_multi_perform", multi_perform) &&
                     Find(library, "curl_multi_info_read", multi_info_read);
  if (!found) {
    // Pointers already found go stale here, which is why Get must not hand out the table after a
    // false result.
    dlclose(library);
    return false;
  }
  return true;
}

}  // namespace Services
