#pragma once
// The rows of the visit tables that the client reads: the city's buildings and people, the favour steps of a beauty
// met on visits and the empty visits. Text columns hold the texts of the player's language (a list of texts where the
// dictionary holds a list).

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules {

/// A person met on a visit: {kind, id}; kind 1 a beauty (`BeautyId`), kind 2 one of `TcVisitPeople`.
using VisitPerson = std::vector<std::int64_t>;

struct TcVisitBuildingRow {
    std::int64_t Id = 0;
    std::string BuildingName;
    std::vector<VisitPerson> People;

    bool holds(std::int64_t kind, std::int64_t id) const {
        for (const auto& p : People)
            if (p.size() >= 2 && p[0] == kind && p[1] == id) return true;
        return false;
    }
};
JSON_FIELDS(TcVisitBuildingRow, Id, BuildingName, People)

struct TcVisitPeopleRow {
    std::int64_t Id = 0;
    std::string Name;
    std::string Post;
    std::string Describe;
    json::value FirstDialog;
    json::value Dialog;
};
JSON_FIELDS(TcVisitPeopleRow, Id, Name, Post, Describe, FirstDialog, Dialog)

struct TcVisitFavorRow {
    std::int64_t Favor = 0;
    std::string UnlockTips;
    json::value MarriedContent;  ///< two texts
    json::value MarriedDialog;   ///< a list of texts
};
JSON_FIELDS(TcVisitFavorRow, Favor, UnlockTips, MarriedContent, MarriedDialog)

struct TcVisitNothingEventRow {
    std::int64_t Id = 0;
    std::int64_t BuildingId = 0;
    std::string BuildingName;
    std::string Describe;
};
JSON_FIELDS(TcVisitNothingEventRow, Id, BuildingId, BuildingName, Describe)

/// The texts of a text column: one text, or each text of a list.
std::vector<std::string> textsOf(const json::value& column);

}  // namespace ost::modules
