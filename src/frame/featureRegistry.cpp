/*
 * Fetches the client's screen catalogue where its full type is known.
 */
#include "frame/featureRegistry.hpp"

#include "frame/screenCatalogue.hpp"

namespace ost::frame {

ScreenCatalogue& FeatureRegistry::catalogue() const { return client_.lasting<ScreenCatalogue>(); }

}  // namespace ost::frame
