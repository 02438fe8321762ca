// The connector test of the connector prism: whether the link's word works
// as a logical connector («donc», «en effet», «en ce qui concerne», a
// sentence-initial «car»...), with the flags that say how far its mark
// reaches. Pure function of the tree; any thread that may read it.
#pragma once

#include <cstdint>

class Mot;
class SArbre;
struct Maman;

struct FlagsCharniere {
  bool f1 = false;  // from the node's useful start to the word's end
  bool f2 = false;  // the whole node («en ce qui concerne»)
  bool f3 = false;  // «raison» with its relative
  bool f4 = false;  // «raison» with its complement
  bool f5 = false;  // a node of category or type code 261
  bool f6 = false;  // a verb up to its «par» complement
};

// `categorie` is the category of the caller's word; the caller clears the
// flags, the test only sets them.
bool EstCharniere(Maman& lien, std::uint16_t categorie, FlagsCharniere& f);
bool EstCharniereEnTete(Maman& lien, FlagsCharniere& f);
bool EstCharniereVerbale(Maman& lien, FlagsCharniere& f);
// The link's relation lets the word stand detached
// (Maman::EstRelationDuGroupe25A276), and the word is not a made-up «donc».
bool EstAdverbeDetachable(Maman& lien);
// The word is «côté» with a complement of relation 92 («du côté de»).
bool EstMotCoteAvecDependants(SArbre* noeud);
