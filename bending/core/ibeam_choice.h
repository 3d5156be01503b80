#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "course_profiles.h"

namespace epyura {

// The allowable stress of the strength condition, МПа.
inline constexpr double kAllowableStressMpa = 160;

// Wz of an I-beam, см³: the tables carry Jx and h only, so Wz = Jx / (h/2) = 2·Jx/h.
double section_modulus_cm3(const course_profiles::IBeam& beam);

// The Wz the strength condition Wz ≥ |M|max / [σ] asks for, см³, for |M|max in кН·м.
double required_modulus_cm3(double largest_moment_knm);

// The lightest I-beam of the suite's table whose Wz is at least the required one
// (the "а" numbers count); nullopt when even the largest is too weak.
std::optional<std::size_t> lightest_ibeam(double required_cm3,
                                          std::span<const course_profiles::IBeam> table);

// The profile number as a student may type it: "20а", "20a" (Latin a), "№ 20А";
// nullopt for any other text.
std::optional<std::string> typed_profile_number(std::string_view typed);

}  // namespace epyura
