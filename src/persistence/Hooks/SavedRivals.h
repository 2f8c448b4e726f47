#pragma once
#include <string>
#include <vector>

#include "map/TileContent.h"
#include "runtime/Component.h"
#include "runtime/serial/JsonNode.h"
#include "runtime/serial/JsonValue.h"

namespace myrmica {

// The rival colonies' controller (AIController) as the save sees it. Their records belong to the
// rivals, so the save keeps them as the JSON they write; the controller registers itself as the
// scene's instance of this class. While the scene has none, the save holds no colonies.
class SavedRivals : public rt::Component {
public:
    // The active colonies as a JSON array of their records, in list order.
    virtual rt::serial::JsonValue ActiveAIRecords() = 0;
    // The active colonies become the saved ones; anything but an array leaves no colony list.
    virtual void RestoreActiveAI(const rt::serial::JsonNode& records) = 0;
    // Why a saved list of records, with the saved tiles, is none the rivals could have
    // written; empty when they could. The loader refuses such a save like a damaged one.
    virtual std::string RecordsProblem(const rt::serial::JsonNode& records, const std::vector<TileContent>& tiles) const = 0;
};

} // namespace myrmica
