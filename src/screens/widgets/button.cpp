/*
 * Swaps the button's picture together with its enabled state, and switches pointer hits separately
 * from both.
 */
#include "screens/widgets/button.h"

namespace quarvel {

void ButtonW::onHigh() {
  image->sprite = high;
  setEnabled(false);
}

void ButtonW::offHigh() {
  image->sprite = normal;
  setEnabled(true);
}

void ButtonW::onTuch() { image->raycastTarget = true; }

void ButtonW::offTuch() { image->raycastTarget = false; }

}  // namespace quarvel
