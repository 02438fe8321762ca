// The anaphora records: constructors, accessors through the flags, equality
// of mentions and the copy of their referent node.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"

// Builds the anaphora records and reads them through their flags. An Anaphore points to an
// Antecedent, which it may own, and holds a cached tree node. Flags 68 and 69 decide whether the
// accessors read the mention's own fields, those of its referent, or no node at all.
// AMemeAntecedent and AntecedentEstNoeud compare word numbers first, then leave finer distinctions
// to the mention comparisons.
void AjouteDrapeaux(DrapeauxAntecedent& ensemble, const DrapeauxAntecedent& masque) {
  ensemble.mots[0] |= masque.mots[0];
  ensemble.mots[1] |= masque.mots[1];
}

// Every bit of the mask must be present; an empty mask is contained in any set.
bool ContientDrapeaux(const DrapeauxAntecedent& ensemble, const DrapeauxAntecedent& masque) {
  return (ensemble.mots[0] & masque.mots[0]) == masque.mots[0] && (ensemble.mots[1] & masque.mots[1]) == masque.mots[1];
}

// ---- Antecedent -----------------------------------------------------------------------------------

Antecedent::Antecedent(const kdt::ChaineN& t)
    : genre(1), genreSem(1), nombre(1), nombreSem(1), texteReferent(t), texte(t), genreReferent(1) {
  // Until it is filled in, the record has no usable node: flag 68 makes DonneArbreAntecedent
  // return null and keeps the accessors on its own fields.
  flags.Ajoute(68);
}

// The antecedent owns its list of frames, so that list must not be shared between two antecedents.
Antecedent::~Antecedent() { DetruisListeAntecedents(meres); }

std::uint16_t Antecedent::DonneTraitPertinent() const {
  return flags.A(69) && !flags.A(68) ? categorieReferent : categorie;
}

std::int32_t Antecedent::DonneNoMot() const { return flags.A(69) && !flags.A(68) ? noMotReferent : noMot; }

// Unlike the category and the word number, the text follows flag 69 alone, even when flag 68 is
// set.
const kdt::ChaineN& Antecedent::DonneTexte() const { return flags.A(69) ? texteReferent : texte; }

bool Antecedent::Egal(const Antecedent& autre) const {
  if (noMot != autre.noMot || categorieNoeud != autre.categorieNoeud || genre != autre.genre ||
      relation != autre.relation || debut != autre.debut)
    return false;
  if (texte.EstVide() && autre.texte.EstVide()) return true;
  return texte == autre.texte;
}

void Antecedent::CopieArbreDans(Liste<Mot>* mots, Tas* tas) {
  // Replaces the pointer with a copy that has no links. An Anaphore that has already cached the
  // former node keeps it.
  if (arbre) arbre = arbre->CopieSansLiens(mots, tas);
}

// ---- Anaphore ---------------------------------------------------------------------------------------

Anaphore::Anaphore(const DrapeauxAntecedent& f, std::uint16_t categorie, std::int32_t noMot, std::uint8_t genre,
                   std::uint8_t nombre, std::uint8_t personne, const kdt::ChaineN& texteReferent,
                   const kdt::ChaineN& texte, SArbre* arbre, PhraseImpl* phrase, std::int32_t ordre)
    : antecedent(new Antecedent), arbreAntecedent(arbre), possedeAntecedent(1) {
  Antecedent& a = *antecedent;
  // Assignment replaces the flags the Antecedent constructor set, so flag 68 remains only if f
  // contains it.
  a.flags = f;
  a.noMot = a.noMotReferent = noMot;
  a.categorieNoeud = a.categorieNoeudReferent = 510;
  a.categorie = a.categorieReferent = categorie;
  a.genre = a.genreSem = a.genreReferent = genre;
  a.nombre = a.nombreSem = nombre;
  a.personne = personne;
  a.arbre = arbre;
  a.phrase = phrase;
  a.ordre = ordre;
  a.texteReferent = texteReferent;
  a.texte = texte;
}

// With possede false the record only borrows the antecedent, which must outlive it. At most one
// record may own a given antecedent, or it would be deleted twice.
Anaphore::Anaphore(Antecedent* a, bool possede, std::int32_t d, std::uint8_t cp, std::uint8_t ag, std::uint8_t an,
                   std::uint8_t ec, std::uint8_t el, std::uint8_t m1, std::uint8_t m2, std::uint32_t l, std::uint8_t hp,
                   std::uint8_t bc)
    : antecedent(a),
      distance(d),
      changeParagraphe(cp),
      accordGenre(ag),
      accordNombre(an),
      ecarte(ec),
      elimine(el),
      marque1(m1),
      marque2(m2),
      lien(l),
      humainPrefere(hp),
      bonusCoordination(bc),
      possedeAntecedent(possede ? 1 : 0) {}

Anaphore::~Anaphore() {
  if (possedeAntecedent) delete antecedent;
}

SArbre* Anaphore::DonneArbreAntecedent() {
  if (!antecedent || antecedent->ADrapeau(68)) return nullptr;
  // The node is fetched once and kept, so later changes to antecedent->arbre are not seen through
  // this record.
  if (!arbreAntecedent) arbreAntecedent = antecedent->arbre;
  return arbreAntecedent;
}

// Without a node the answer is false for every trait, so a negated test holds in that case.
bool Anaphore::AntecedentATrait(std::int32_t trait) {
  SArbre* a = DonneArbreAntecedent();
  return a && a->ATrait(trait);
}

// The leading :: is needed: the plain name would find this member instead of the two-argument
// function.
void Anaphore::AjouteDrapeaux(const DrapeauxAntecedent& masque) { ::AjouteDrapeaux(antecedent->flags, masque); }

bool Anaphore::EstEcartee() const { return elimine || ecarte || antecedent->ADrapeau(100); }

namespace {

bool EstPronomPersonnelLeOuIl(std::uint16_t c) { return c == 148 || c == 113; }

}  // namespace

// A matching word number is enough with seulementMot. Otherwise two pronouns of the same category,
// 148 or 113, at different places count as separate mentions.
bool Anaphore::AMemeAntecedent(Anaphore* autre, bool seulementMot) {
  if (DonneNoMotAntecedent() != autre->DonneNoMotAntecedent()) return false;
  if (seulementMot) return true;
  const std::uint16_t c = DonneCategorieAntecedent();
  if (EstPronomPersonnelLeOuIl(c) && c == autre->DonneCategorieAntecedent() &&
      (distance != autre->distance || antecedent->debut != autre->antecedent->debut))
    return false;
  return !EstMentionDistincte(autre);
}

bool Anaphore::AntecedentEstNoeud(SArbre* noeud, bool seulementMot, Maman* l) {
  if (!noeud || !noeud->mot || noeud->mot->DonneNoMotReference() != DonneNoMotAntecedent()) return false;
  if (seulementMot) return true;
  const std::uint16_t c = DonneCategorieAntecedent();
  // A node without a record of its own matches a 148 or 113 antecedent only at the very same
  // position, distance 0 and same start.
  if (EstPronomPersonnelLeOuIl(c) && !noeud->mot->DonneAnaphore() &&
      (distance != 0 || static_cast<int>(antecedent->debut) != noeud->DonneDebut()))
    return false;
  // Without a link there is nothing to compare mentions against, so the matching word number
  // settles it.
  return !l || !EstMentionDistincteDuNoeud(noeud, l);
}
