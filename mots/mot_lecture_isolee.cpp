// Lexeme and form answers that the ordering of isolated texts, the fixed-word
// and word-number readings and the lattice completion read.
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"
#include "verbule/recherche_dico.h"

bool Mot::EstHorsPhrase() const {
  InfoFormeLexie f = DonneInfoForme();
  return f && f->InfoMot && (f->InfoMot->Info & 0x2) && !(f->Info & 0x2000);
}

bool Mot::EstFormeDicoOrdinaire() const {
  InfoFormeLexie f = DonneInfoForme();
  return f && f->InfoMot && !(f->InfoMot->Info & 0x2000404);
}

// Read as the qualifying adjective: the dictionary form is an adjective
// entry of ordinary flags (not a participle or a noun read as an adjective).
bool Mot::EstFormeDicoQualifiee() const {
  InfoFormeLexie f = DonneInfoForme();
  return f && f->EstAdjectif() && EstFormeDicoOrdinaire();
}

bool Mot::EstFormeDicoDrapeau6() const {
  InfoFormeLexie f = DonneInfoForme();
  return f && f->InfoMot && (f->InfoMot->Info & 0x40);
}

typCateg Mot::DonneCategorieAffichee() const {
  const typCateg c = DonneCategorieLexie();
  switch (c) {
    case 67:
      return categorie_;
    case 46:
      return 45;
    case 38:
      return 35;
    default:
      return c;
  }
}

namespace {
// The attached text, the text and the following one (after a space) written
// into `sortie`, which the caller sizes.
void EcritTexteEtendu(const kdt::ChaineN& attache, const kdt::ChaineN& texte, const kdt::ChaineN& suivant,
                      kdt::ChaineN& sortie) {
  sortie.Assigne(attache.Vue(), texte.Vue());
  if (!suivant.EstVide()) sortie.Tampon().append(u" ").append(suivant.Vue());
}
}  // namespace

kdt::ChaineN Mot::DonneTexteEtendu() const {
  kdt::ChaineN t;
  EcritTexteEtendu(texteAttache_, texte_, texteSuivant_, t);
  return t;
}

bool Mot::CorrespondATexte(const kdt::ChaineN& t, int mode) const {
  if (rdico::ChainesEgales(forme_, t, mode)) return true;
  // Texts of unequal lengths never match: the extended text is built only
  // when its length is t's.
  const std::size_t etendu = texteAttache_.Longueur() + texte_.Longueur() +
                             (texteSuivant_.EstVide() ? 0 : 1 + texteSuivant_.Longueur());
  if (etendu != t.Longueur()) return false;
  // Most readings have no attached or following text: theirs is the text.
  if (texteAttache_.EstVide() && texteSuivant_.EstVide()) return rdico::ChainesEgales(texte_, t, mode);
  kdt::TexteEmprunte texteEtendu;  // a kept buffer
  kdt::AjusteTexte(*texteEtendu, etendu);
  EcritTexteEtendu(texteAttache_, texte_, texteSuivant_, *texteEtendu);
  return rdico::ChainesEgales(*texteEtendu, t, mode);
}

Mot* Mot::CreeMotDeTrait(RelaisAnalex* analex, typTrait trait) const {
  if (!analex) return nullptr;
  // The trait's first item: its items written joined by U+000B into a kept
  // buffer, cut at the first separator.
  kdt::TexteEmprunte texteItems;
  kdt::ChaineN& premier = *texteItems;
  if (!EcritTexteTrait(trait, 7, premier)) return nullptr;
  if (const std::size_t fin = premier.Vue().find(u'\v'); fin != std::u16string_view::npos) premier.Tampon().resize(fin);
  if (premier.EstVide()) return nullptr;
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  analex->CreeMotsPourChaine(l, premier, false, false, false, false, 9, false, 0);
  Mot* choisi = nullptr;
  for (Mot* m : l)
    if (m->EstNonElimine() &&
        (!choisi || (m->DonneCategorie() == DonneCategorie() && choisi->DonneCategorie() != DonneCategorie())))
      choisi = m;
  for (Mot* m : l)
    if (m != choisi) delete m;
  return choisi;
}

Mot* Mot::CreeMotSelonVariante(RelaisAnalex* analex, int typeAnalyse) const {
  const std::vector<kdt::ChaineN> variantes = DonneChainesAttribut(49);
  if (analex && !variantes.empty() && !variantes.front().EstVide()) {
    ListeMots l;
    analex->CreeMotsPourChaine(l, variantes.front(), false, false, false, false, typeAnalyse, false, 0);
    Mot* choisi = l.empty() ? nullptr : l.front();
    for (Mot* m : l)
      if (m->DonneNoMot() == DonneNoMot()) {
        choisi = m;
        break;
      }
    for (Mot* m : l)
      if (m != choisi) delete m;
    if (choisi) return choisi;
  }
  return Clone(analex, 0);
}
