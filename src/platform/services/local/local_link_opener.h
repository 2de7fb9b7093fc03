#pragma once

#include "platform/faults.h"
#include "platform/services/link_opener.h"

namespace platform {

/// Opens links on the desktop. Where nobody sits at one, it only remembers them.
class LocalLinkOpener : public LinkOpener {
 public:
  LocalLinkOpener(bool hasDesktop, const Faults& faults) : hasDesktop(hasDesktop), faults(faults) {}

  const std::string& LastOpened() const { return lastOpened; }

 private:
  bool Launch(const std::string& url) override;

  bool hasDesktop;
  const Faults& faults;
  std::string lastOpened;
};

}  // namespace platform
