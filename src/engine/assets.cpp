/*
 * Appends moments to a timeline; returning the timeline lets calls chain.
 */
#include "engine/assets.h"

namespace eng {

TimelineInfo& TimelineInfo::at(double position, Moment m) {
    moments.emplace_back(position, std::move(m));
    return *this;
}

}  // namespace eng
