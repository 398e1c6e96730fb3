#pragma once
// The showcase excavator "ShowcaseExcavator": the excavator's model on no wheels and no body,
// driven on its treads by `ExcavatorScript`, its boom, stick and bucket opening one after the
// other by animation at start (`ResetSpeed` holds each part where its clip ends), and a cab
// door that F opens and shuts.
#include "platform/core/Resources.h"

namespace content {

engine::Template ShowcaseExcavatorTemplate();

}  // namespace content
