/*
 * Exposes a page's enter and leave events for content to bind to.
 */
#include "online/widgets/tab_page.h"

#include "engine/content/schema.h"

namespace game {

void TabPage::Describe(Schema<TabPage>& schema) {
  schema.Field("onEnter", &TabPage::onEnter);
  schema.Field("onLeave", &TabPage::onLeave);
}

}  // namespace game
