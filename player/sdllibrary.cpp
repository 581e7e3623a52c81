/*
 * Loads SDL2 at run time and fills the function table declared in the header, once per process,
 * whichever thread calls first. If the core library or any listed function is missing, loaded
 * stays false and error tells why; SDL2_image is optional and supplies only IMG_LoadTexture.
 */
#include "player/sdllibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {

template<typename Fn>
bool resolve(void *handle, Fn &fn, const char *name)
{
    fn = reinterpret_cast<Fn>(::dlsym(handle, name));
    return fn != nullptr;
}

} // namespace

const SdlLibrary &sdl()
{
    static SdlLibrary library;
    static std::once_flag once;
    // Other callers wait until the first one finishes, so each sees a complete table.
    std::call_once(once, [] {
        // Global: SDL's own video and audio drivers look up its symbols.
        void *core = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        if (!core) {
            library.error = QString::fromLocal8Bit(::dlerror());
            return;
        }
        bool all = true;
        QString missing;
#define QS_SDL_RESOLVE(name)                                                                                           \
    if (!resolve(core, library.name, #name)) {                                                                         \
        all = false;                                                                                                   \
        missing = QStringLiteral(#name);                                                                               \
    }
        // When several names are missing, the message reports only the last one.
        QS_SDL_FUNCTIONS(QS_SDL_RESOLVE)
#undef QS_SDL_RESOLVE
        if (!all) {
            library.error = QStringLiteral("libSDL2 has no %1").arg(missing);
            return;
        }
        library.loaded = true;
        // If this fails, IMG_LoadTexture stays null and loaded is unaffected.
        if (void *image = ::dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL))
            resolve(image, library.IMG_LoadTexture, "IMG_LoadTexture");
    });
    return library;
}
