#include "foundation/log.h"

namespace quarvel {

void QORLog::Game(std::string_view) {}  // PENDING engine log
void QORLog::SystemOther(std::string_view) {}

}  // namespace quarvel
