#pragma once

#include "platform/controls.h"

namespace vd {

// A text label that sets every wrapped line flush with both edges.
class TJstLabel : public LabelControl {};

}  // namespace vd
