/*
 * Passes the text of both channels unchanged to the engine's `logInfo`.
 */
#include "foundation/system/log.h"

#include "engine/log.h"

namespace quarvel {

void QORLog::Game(std::string_view t) { logInfo(t); }
void QORLog::SystemOther(std::string_view t) { logInfo(t); }

}  // namespace quarvel
