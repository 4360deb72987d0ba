#pragma once

#include <tuple>

#include "analytics/events/GlobalData.h"
#include "analytics/events/Records.h"
#include "analytics/events/UserData.h"

namespace pulsegram {

template <std::size_t N>
struct TypeName {
    char text[N];
    constexpr TypeName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

/// Either one of the family's records or a plain JSON value. Part of the data model; no event key has this type.
/// `Name` is the type name of its failure texts; an object is read as the first record.
template <TypeName Name, class... Records>
struct DataUnion {
    std::tuple<std::optional<Records>...> records;
    std::optional<std::vector<Json>> AnythingArray;
    std::optional<bool> Bool;
    std::optional<double> Double;
    std::optional<std::int64_t> Integer;
    std::optional<std::string> String;

    DataUnion() = default;
    template <class Record>
    requires(std::is_same_v<Record, Records> || ...) DataUnion(Record record) {
        std::get<std::optional<Record>>(records) = std::move(record);
    }
    DataUnion(std::vector<Json> values) : AnythingArray(std::move(values)) {}
    DataUnion(bool value) : Bool(value) {}
    DataUnion(double value) : Double(value) {}
    DataUnion(std::int64_t value) : Integer(value) {}
    DataUnion(std::string value) : String(std::move(value)) {}

    bool IsNull() const {
        const bool anyRecord = std::apply([](const auto&... record) { return (record.has_value() || ...); }, records);
        return !anyRecord && !AnythingArray && !Bool && !Double && !Integer && !String;
    }

    static DataUnion Read(const Json& json) {
        DataUnion value;
        switch (json.type()) {
            case Json::value_t::object: {
                using First = std::tuple_element_t<0, std::tuple<Records...>>;
                First record{};
                JsonReader::Decode(json, record);
                std::get<0>(value.records) = std::move(record);
                break;
            }
            case Json::value_t::array: value.AnythingArray = json.get<std::vector<Json>>(); break;
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned: value.Integer = json.get<std::int64_t>(); break;
            case Json::value_t::number_float: value.Double = json.get<double>(); break;
            case Json::value_t::string: value.String = json.get<std::string>(); break;
            case Json::value_t::boolean: value.Bool = json.get<bool>(); break;
            case Json::value_t::null: break;
            default: FailType(Direction::Read, Name.View());
        }
        return value;
    }

    Json Write() const {
        if (IsNull()) return nullptr;
        if (Integer) return *Integer;
        if (Double) return *Double;
        if (Bool) return *Bool;
        if (String) return *String;
        if (AnythingArray) return *AnythingArray;
        std::optional<Json> written;
        std::apply(
            [&](const auto&... record) { ((record && !written ? void(written = Encode(*record)) : void()), ...); },
            records);
        if (!written) FailType(Direction::Write, Name.View());
        return *written;
    }

private:
    template <class Record>
    static Json Encode(const Record& record) {
        if constexpr (std::is_base_of_v<IAnalyticData, Record>) {
            return record.ToJObject();
        } else {
            return JsonWriter::Encode(record);
        }
    }
};

using AdImpressionDataUnion = DataUnion<"AdImpressionDataUnion", AdImpressionData>;
using BundleJoinDataUnion = DataUnion<"BundleJoinDataUnion", BundleJoinData, IAPItemData>;
using ClickDataUnion = DataUnion<"ClickDataUnion", ClickData>;
using ConsentDataUnion = DataUnion<"ConsentDataUnion", ConsentData>;
using DiffDataUnion = DataUnion<"DiffDataUnion", DiffData>;
using EventDataUnion = DataUnion<"EventDataUnion", EventData>;
using EventJoinDataUnion = DataUnion<"EventJoinDataUnion", EventJoinData>;
using GlobalDataUnion = DataUnion<"GlobalDataUnion", GlobalData>;
using GlobalLiteDataUnion = DataUnion<"GlobalLiteDataUnion", GlobalLiteData>;
using IAPDataUnion = DataUnion<"IapDataUnion", IAPData, IAPItemData>;
using LevelDataUnion = DataUnion<"LevelDataUnion", LevelData>;
using LogDataUnion = DataUnion<"LogDataUnion", LogData>;
using SessionDataUnion = DataUnion<"Session", SessionData>;
using SignUpDataUnion = DataUnion<"SignUp", SignUpData>;
using SocialDataUnion = DataUnion<"SocialDataUnion", SocialData>;
using TutorialDataUnion = DataUnion<"TutorialDataUnion", TutorialData>;
using UpgradeDataUnion = DataUnion<"UpgradeDataUnion", UpgradeData>;
using UserDataUnion = DataUnion<"UserDataUnion", UserData>;

}  // namespace pulsegram
