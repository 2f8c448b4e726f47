/*
 * Writes an event as one JSON object, its parameters nested inside in their listed order.
 */
#include "runtime/analytics/AnalyticsEvent.h"

#include "runtime/serial/JsonWriter.h"

namespace rt {

std::string AnalyticsEvent::ToJson() const {
    serial::JsonWriter json;
    json.StartObject();
    json.Key("name");
    json.String(name);
    json.Key("parameters");
    json.StartObject();
    for (const auto& [key, value] : parameters) {
        json.Key(key);
        // get_if gives null for a string value, which leaves std::get the other alternative.
        if (const int* number = std::get_if<int>(&value)) json.Int(*number);
        else json.String(std::get<std::string>(value));
    }
    json.EndObject();
    json.EndObject();
    return json.Take();
}

} // namespace rt
