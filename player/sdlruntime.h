#pragma once

// SDL's process-wide state for the preview: started by the first player
// widget, ended by the last. Decides once how pictures reach the screen.

#include <QString>

class SdlRuntime
{
public:
    // Counted: the first call starts SDL, the last release ends it. GUI thread.
    static void acquire();
    static void release();

    // SDL itself loaded and started.
    static bool ready();
    // SDL's sound subsystem started (a sound device may still fail to open).
    static bool audioReady();
    // SDL draws into the widget's own X11 window (xcb platform).
    static bool videoReady();
    // Why SDL did not start, empty when it did.
    static QString startupError();
};

// Holds SDL for as long as it lives; the player widget's first member.
class SdlRuntimeUse
{
public:
    SdlRuntimeUse() { SdlRuntime::acquire(); }
    ~SdlRuntimeUse() { SdlRuntime::release(); }
    SdlRuntimeUse(const SdlRuntimeUse &) = delete;
    SdlRuntimeUse &operator=(const SdlRuntimeUse &) = delete;
};
