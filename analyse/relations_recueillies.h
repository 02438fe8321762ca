// What an attachment made for the distribution of common dependants keeps:
// the trees whose new link has the awaited relation or its pair.
#pragma once

#include <cstdint>

// True when a tree whose new link has `relation` is kept for the awaited
// relation `attendue` (0 keeps every tree).
inline bool EstRelationRecueillie(std::uint16_t attendue, std::uint16_t relation) {
  if (attendue == 0 || relation == attendue) return true;
  return (attendue == 26 && relation == 64) || (attendue == 57 && (relation == 62 || relation == 71)) ||
         (attendue == 58 && relation == 63) || (attendue == 60 && relation == 69) ||
         (attendue == 62 && relation == 57) || (attendue == 63 && relation == 58) || (attendue == 69 && relation == 60);
}
