#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/legacy/LegacyTypeName.h"
#include "persistence/nrbf/NrbfError.h"
#include "persistence/nrbf/NrbfGraph.h"
#include "runtime/serial/Record.h"

namespace myrmica {

// Fills the game's records from the objects of a binary save, member by member by name, with
// the reading rules of the JSON save: a member the record does not list is skipped, a member
// missing from the file leaves the field at its constructor value, and so does a value of the
// wrong kind. What cannot be a saved game ends the read with an NrbfError: a record of another
// class than the field's, a list with an empty place or more elements than its array, or more
// records than the file could hold (objects referred to from many places).
class LegacyRecordReader {
public:
    LegacyRecordReader(const NrbfGraph& graph, std::size_t recordBudget) : graph_(graph), budget_(recordBudget) {}

    template <class T>
    void Read(const NrbfValue& value, T& field, std::string_view where) {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.kind == NrbfValue::Kind::Boolean) field = value.boolean;
        } else if constexpr (std::is_enum_v<T>) {
            // An enumeration is a small record of its own holding "value__", or a plain number.
            std::int64_t number = 0;
            if (Integer(value, number) && std::in_range<std::underlying_type_t<T>>(number)) field = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            if (value.kind == NrbfValue::Kind::Integer)
                field =
                    static_cast<T>(std::clamp<std::int64_t>(value.integer, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            const double number = value.kind == NrbfValue::Kind::Real      ? value.real
                                  : value.kind == NrbfValue::Kind::Integer ? static_cast<double>(value.integer)
                                                                           : NAN;
            if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max()) field = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.kind == NrbfValue::Kind::Null) field.clear(); // an absent text is an empty one
            else if (value.kind == NrbfValue::Kind::Text) field = graph_.texts[value.index];
            else if (const NrbfObject* text = graph_.Find(value); text && text->kind == NrbfObject::Kind::String) field = text->text;
        } else if constexpr (rt::serial::IsVector<T>::value) {
            const std::optional<std::vector<const NrbfObject*>> records =
                Records(value, LegacyTypeName<typename T::value_type>::value, where);
            if (!records) return;
            T list(records->size());
            for (std::size_t i = 0; i < list.size(); ++i) Fill(*(*records)[i], list[i]);
            field = std::move(list);
        } else if constexpr (rt::serial::IsStdArray<T>::value) {
            const NrbfObject* array = graph_.Find(value);
            if (!array || array->kind != NrbfObject::Kind::Array) return;
            for (const auto& [index, element] : array->elements)
                if (index >= 0 && static_cast<std::size_t>(index) < field.size())
                    Read(element, field[static_cast<std::size_t>(index)], where);
        } else if constexpr (rt::serial::Record<T>) {
            if (value.kind == NrbfValue::Kind::Null) return;
            Fill(RecordOf(value, LegacyTypeName<T>::value, where), field);
        } else {
            static_assert(sizeof(T) == 0, "this type is not read from the older binary save");
        }
    }

    // The records of a list (or array) of `typeName`, in order; nothing for null. Every place
    // must hold a record of that class.
    std::optional<std::vector<const NrbfObject*>> Records(const NrbfValue& value, std::string_view typeName, std::string_view where) {
        const Elements elements = ListElements(value, typeName, where);
        if (!elements.array) return std::nullopt;
        // Checked before anything is made, so that a huge array of nulls (a few bytes of the
        // file) never becomes a huge list.
        if (elements.count > elements.array->elements.size())
            throw NrbfError(std::string(where) + ": a list of " + std::to_string(elements.count) + " with empty places");
        std::vector<const NrbfObject*> records;
        records.reserve(elements.count);
        for (std::size_t i = 0; i < elements.count; ++i) records.push_back(&RecordOf(Element(*elements.array, i, where), typeName, where));
        return records;
    }

private:
    struct Elements {
        const NrbfObject* array = nullptr;
        std::size_t count = 0;
    };

    template <class T>
    void Fill(const NrbfObject& record, T& field) {
        auto visitor = [&](std::string_view name, auto& member) {
            if (const NrbfValue* stored = record.Member(name)) Read(*stored, member, name);
        };
        field.VisitFields(visitor);
    }

    bool Integer(const NrbfValue& value, std::int64_t& number) const {
        if (value.kind == NrbfValue::Kind::Integer) {
            number = value.integer;
            return true;
        }
        const NrbfObject* boxed = graph_.Find(value);
        const NrbfValue* inner = boxed ? boxed->Member("value__") : nullptr;
        if (!inner || inner->kind != NrbfValue::Kind::Integer) return false;
        number = inner->integer;
        return true;
    }

    // The record a field refers to, which must be of the field's class.
    const NrbfObject& RecordOf(const NrbfValue& value, std::string_view typeName, std::string_view where) {
        const NrbfObject* record = graph_.Find(value);
        if (!record || record->kind != NrbfObject::Kind::Record || record->TypeName() != typeName)
            throw NrbfError(std::string(where) + ": " + Describe(record) + " where a " + std::string(typeName) + " belongs");
        if (budget_ == 0) throw NrbfError("more records than the file could hold: its objects are referred to over and over");
        --budget_;
        return *record;
    }

    // A list field: a generic list of the element's class (its array and its size) or a plain
    // array. Null leaves the field as it is.
    Elements ListElements(const NrbfValue& value, std::string_view elementType, std::string_view where) {
        if (value.kind == NrbfValue::Kind::Null) return {};
        const NrbfObject* list = graph_.Find(value);
        if (list && list->kind == NrbfObject::Kind::Array) return {list, static_cast<std::size_t>(list->length)};
        if (!list || list->kind != NrbfObject::Kind::Record || LegacyListElement(list->TypeName()) != elementType)
            throw NrbfError(std::string(where) + ": " + Describe(list) + " where a list of " + std::string(elementType) + " belongs");
        const NrbfValue* size = list->Member("_size");
        const NrbfValue* items = list->Member("_items");
        if (!size || size->kind != NrbfValue::Kind::Integer || !items)
            throw NrbfError(std::string(where) + ": a list without its size or items");
        const NrbfObject* array = graph_.Find(*items);
        const std::int64_t length = array && array->kind == NrbfObject::Kind::Array ? array->length : -1;
        if (size->integer == 0 && items->kind == NrbfValue::Kind::Null) return {list, 0};
        if (size->integer < 0 || size->integer > length)
            throw NrbfError(std::string(where) + ": a list of " + std::to_string(size->integer) + " elements in an array of " +
                            std::to_string(std::max<std::int64_t>(length, 0)));
        return {array, static_cast<std::size_t>(size->integer)};
    }

    // Element i of an array that holds no empty place before it.
    const NrbfValue& Element(const NrbfObject& array, std::size_t i, std::string_view where) const {
        if (i >= array.elements.size() || array.elements[i].first != static_cast<std::int64_t>(i))
            throw NrbfError(std::string(where) + ": an empty place at element " + std::to_string(i));
        return array.elements[i].second;
    }

    static std::string Describe(const NrbfObject* object) {
        if (!object) return "nothing";
        switch (object->kind) {
        case NrbfObject::Kind::Array: return "an array";
        case NrbfObject::Kind::String: return "a text";
        case NrbfObject::Kind::Record: break;
        }
        return "a " + std::string(object->TypeName());
    }

    const NrbfGraph& graph_;
    std::size_t budget_;
};

} // namespace myrmica
