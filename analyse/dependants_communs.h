// The dependants that a tree joining a coordination may share with the
// coordination's first member (Analyseur::DistribueDependantsCommuns), as far
// as the trees alone decide it, before any attachment is tried.
//
// TrouveDependantsCommuns only reads the trees (it writes nothing), so the
// rule trial may ask it to learn that a distribution would attach nothing.
#pragma once

#include <cstdint>

class SArbre;

struct DependantsCommuns {
  static constexpr int kMax = 16;
  SArbre* premier = nullptr;  // the coordination's first simple member
  // Its left dependants, nearest first, parenthetical links passed over.
  SArbre* gauches[kMax];
  std::uint16_t relations[kMax];
  int nombre = 0;
  bool participeNu = false;  // the joining tree is a bare past participle
  bool compose = false;      // the joining tree is a compound form
  bool sujetRequis = false;  // a subject-like dependant is shared too
};

// True, with `d` filled, when `membre` joining the coordination `tete` may
// take a dependant of its first member; false when the distribution attaches
// nothing (`d` is then left unspecified).
bool TrouveDependantsCommuns(SArbre* tete, SArbre* membre, DependantsCommuns* d);
