// What the shared predicates read of a reading beyond its plain fields: the
// information entries, the trait values and the paired signs.
#include <vector>

#include "dico/formes/valeur_trait.h"
#include "kdt/chaine.h"
#include "mots/lexie.h"
#include "mots/mot.h"

bool Mot::AInfoFlexionSauf(std::uint16_t code) const {
  // Category 83 answers yes to these two codes even without a lexeme.
  if ((code == 1783 || code == 1645) && categorie_ == 83) return true;
  return lexie_ && lexie_->DonneFlexion(code, nullptr, true);
}

// The trait's value must be a list of inflection numbers, and one shared with the reading is
// enough: a list of 2 and 5 matches inflections 5 and 7. A value of another kind gives false.
bool Mot::ATraitPourSaFlexion(typTrait code) const {
  ValeurTrait valeur;
  if (!lexie_ || !lexie_->TrouveAttribut(code, &valeur) || valeur.Genre() != ValeurTrait::kListe) return false;
  std::vector<std::uint8_t> flexions;
  DonneNosFlexions(flexions);
  for (const ValeurTrait::Entree& e : valeur.Entrees())
    for (std::uint8_t f : flexions)
      if (e.entier == f) return true;
  return false;
}

std::uint8_t Mot::DonnePoidsTrait(typTrait code) const { return lexie_ ? lexie_->PoidsAttribut(code) : 0; }

bool Mot::EstSigneOuvrant() const {
  if (!(categorie_ >= 176 && categorie_ <= 179) && categorie_ != 189) return false;
  const char16_t c = texte_[0];
  if (c == u'«' || c == u'“' || c == u'‘' || c == u'„' || c == u'(' || c == u'[' || c == u'{') return true;
  if (c == u'»' || c == u'”' || c == u'’' || c == u')' || c == u']' || c == u'}') return false;
  // A sign in neither list, such as a straight quote, opens only in category 176 and under this
  // indicator.
  return categorie_ == 176 && EstIndicateurLexieNul();
}

// The lexeme's integer value of attribute 442 is already the bit of its key
// (key n gives bit n - 1, Lexie::ValeurEntiereAttribut).
std::uint8_t Mot::DonneValeurAttribut442() const {
  const std::int32_t v = lexie_ ? lexie_->ValeurEntiereAttribut(442) : 0;
  // Keeps the bits of keys 1 to 6: key 6 gives 32, and bits above that are dropped. No lexeme
  // gives 0.
  return static_cast<std::uint8_t>(v & 63);
}

bool Mot::FormeCommenceParMinuscule() const { return kdt::UniCaractere::EstMinuscule(forme_[0]); }

bool Mot::EstMinusculeAutorisee() const {
  return FormeCommenceParMinuscule() && !ATrait(1131) && !ATrait(1420) && !ATrait(4308);
}

bool Mot::EstMarqueEnumeration() {
  return Memorise(8, [this] {
    switch (categorie_) {
      case 48:
      case 49:
      case 85:
      case 176:
      case 188:
      case 191:
      case 192:
      case 197:
        return true;
      case 177:
      case 178:
      case 179:
        // Categories 177 to 179 count when the sign opens; 189 below takes the opposite condition.
        return EstSigneOuvrant();
      case 189:
        return !EstSigneOuvrant();
      case 89:
        // A lone «-» passes, but a longer form containing a hyphen does not.
        return !(DonneFormeCanonique().Longueur() > 1 && FormeCanoniqueContientCar(u'-'));
      case 69:
        // A number in mid-segment is no mark.
        return EstEnTete();
      case 45:
        return EstEnTete() && (AInfoFlexionSauf(1674) || forme_.Vue() == u"\uFB01");
      default:
        return false;
    }
  });
}
