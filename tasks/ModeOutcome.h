#pragma once

/// How a mode that may fall through ended.
struct ModeOutcome {
    bool ranEventLoop = false; ///< the mode ran the event loop; main returns `code`
    int code = 0;
};
