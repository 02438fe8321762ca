/*
 * Makes random substitutes for the entities of a text and rebuilds a sentence with its recorded
 * replacements. SubstitueEntite sends a text to the generator of its kind, and the draws made here
 * come from one shared random source. A sentence's replacements sit in a process-wide registry
 * keyed by its address: DePhrase gives the record, and Applique merges it with the typed text
 * token by token. The tests for acronyms, web addresses and locutions stand apart and keep no
 * state.
 */
#include "verbule/anonymisation.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "kdt/chaine_malgray.h"
#include "verbule/phrase.h"

namespace UC = kdt::UniCaractere;

GenerateurNombresAleatoires::GenerateurNombresAleatoires() : moteur_(std::random_device{}()) {}

GenerateurNombresAleatoires& GenerateurNombresAleatoires::DonneInstance() {
  static GenerateurNombresAleatoires instance;
  return instance;
}

int GenerateurNombresAleatoires::DonneNombreAleatoire() {
  std::lock_guard<std::mutex> verrou(mutex_);
  // The shift drops one of the 32 bits drawn, so the value lies between 0 and 2147483647 and
  // cannot turn negative in an int.
  return static_cast<int>(moteur_() >> 1);
}

kdt::ChaineN Anonymiseur::SubstitueEntite(const kdt::ChaineN& texte, eCategEntite categorie) {
  switch (categorie) {
    case kCategEntiteOrdinal:
      return SubstitueNombre(texte);
    case kCategEntitePrenomFeminin:
    case kCategEntitePrenomMasculin:
    case kCategEntitePrenomEpicene:
    case kCategEntitePrenomDansNom:
      return SubstituePrenom(texte, categorie);
    case kCategEntiteMois:
      return SubstitueMois(texte);
    case kCategEntiteNumeroJour:
      return SubstitueNumeroJour(texte);
    case kCategEntiteNomRue:
      return SubstitueNomRue(texte);
    case kCategEntiteNomFamille:
    case kCategEntiteNomDansNom:
    case kCategEntiteGroupeNominal:
    case kCategEntiteNomPropreSemantique:
    case kCategEntiteMajuscule:
      return SubstitueNomFamille(texte);
    case kCategEntiteCourriel:
    case kCategEntiteURL:
    case kCategEntiteNombre:
    case kCategEntiteMotSeul:
    case kCategEntiteDate:
      return SubstitueFormeSpec(texte);
    default:
      if (categorie >= kCategEntiteGentilePremier && categorie <= kCategEntiteGentileDernier)
        return SubstitueGentile(texte, categorie);
      return SubstitueSansChangement(texte);
  }
}

kdt::ChaineN Anonymiseur::SubstitueFormeSpec(const kdt::ChaineN& texte) {
  GenerateurNombresAleatoires& hasard = GenerateurNombresAleatoires::DonneInstance();
  std::u16string s = texte.U16();
  // A web address keeps its scheme and its «www.».
  std::size_t garde = s.find(u"://");
  garde = garde == std::u16string::npos ? 0 : garde + 3;
  if (kdt::Egal(texte.SousChaine(garde, 4), kdt::ChaineN(u"www."), kdt::kMalgrayCasse)) garde += 4;
  for (std::size_t i = garde; i < s.size(); ++i) {
    const char16_t c = s[i];
    const int r = hasard.DonneNombreAleatoire();
    if (c >= u'0' && c <= u'9') {
      // The character before may already be replaced, but a digit gives way to a digit, so the
      // test still holds: in «2024» only the first is drawn from 1 to 9.
      const bool premier = i == 0 || !(s[i - 1] >= u'0' && s[i - 1] <= u'9');
      s[i] = static_cast<char16_t>(premier ? u'1' + r % 9 : u'0' + r % 10);
    } else if (UC::EstLettre(c)) {
      s[i] = static_cast<char16_t>((UC::EstMajuscule(c) ? u'A' : u'a') + r % 26);
    }
  }
  return kdt::ChaineN(std::move(s));
}

kdt::ChaineN Anonymiseur::DonneChAleatoireDsVect(const std::vector<kdt::ChaineN>& liste) {
  const auto r = static_cast<std::size_t>(GenerateurNombresAleatoires::DonneInstance().DonneNombreAleatoire());
  return liste[r % liste.size()];
}

kdt::ChaineN Anonymiseur::DonneSousChaineChiffresAPartirDebut(const kdt::ChaineN& texte) {
  std::size_t n = 0;
  while (n < texte.Longueur() && texte[n] >= u'0' && texte[n] <= u'9') ++n;
  return texte.SousChaine(0, n);
}

namespace {
std::mutex mutexRegistre;
std::unordered_map<const PhraseImpl*, std::unique_ptr<Anonymisation>>& Registre() {
  static std::unordered_map<const PhraseImpl*, std::unique_ptr<Anonymisation>> registre;
  return registre;
}
}  // namespace

Anonymisation& Anonymisation::DePhrase(const PhraseImpl& phrase) {
  // The lock covers the map, not the record handed out. As the key is an address, a sentence built
  // later at the same place would get the old record unless OubliePhrase had run.
  std::lock_guard<std::mutex> verrou(mutexRegistre);
  auto& a = Registre()[&phrase];
  if (!a) a = std::make_unique<Anonymisation>();
  return *a;
}

void Anonymisation::OubliePhrase(const PhraseImpl& phrase) {
  std::lock_guard<std::mutex> verrou(mutexRegistre);
  Registre().erase(&phrase);
}

kdt::ChaineN Anonymisation::Applique(const PhraseImpl& phrase) const {
  std::vector<const Remplacement*> zones;
  for (const Remplacement& r : remplacements_)
    if (r.debut >= 0 && r.fin > r.debut && r.fin <= phrase.NbJetons()) zones.push_back(&r);
  // Zones on the same tokens keep their recording order, so the first recorded wins. With [2,5),
  // [2,3) and [4,6), the first is applied, j goes to 5, and the other two are dropped because they
  // start before 5.
  std::stable_sort(zones.begin(), zones.end(), [](const Remplacement* x, const Remplacement* y) {
    return x->debut != y->debut ? x->debut < y->debut : x->fin > y->fin;
  });
  const kdt::ChaineN& source = phrase.DonneTexteOrig();
  const int n = phrase.NbJetons();
  auto morceau = [&source](int debut, int fin) {
    // An empty or reversed span gives no text; a negative length cast to size_t would become huge.
    return fin > debut ? source.SousChaine(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut))
                       : kdt::ChaineN(u"");
  };
  // What follows token j up to the next typed token (or the end of the
  // text); extra tokens have no text of their own.
  auto blancsApres = [&](int j) {
    int k = j + 1;
    while (k < n && phrase.EstJetonExtra(k)) ++k;
    return morceau(phrase.FinJetonDansTexteOrigAnalyse(j),
                   k < n ? phrase.DebutJetonDansTexteOrigAnalyse(k) : static_cast<int>(source.Longueur()));
  };
  kdt::ChaineN texte = n > 0 ? morceau(0, phrase.DebutJetonDansTexteOrigAnalyse(0)) : source;
  std::size_t z = 0;
  for (int j = 0; j < n;) {
    if (phrase.EstJetonExtra(j)) {
      ++j;
      continue;
    }
    while (z < zones.size() && zones[z]->debut < j) ++z;
    if (z < zones.size() && zones[z]->debut == j) {
      texte += zones[z]->substitut;
      j = zones[z]->fin;
    } else {
      texte += morceau(phrase.DebutJetonDansTexteOrigAnalyse(j), phrase.FinJetonDansTexteOrigAnalyse(j));
      ++j;
    }
    // After a zone, j - 1 is its last token: the blanks inside the zone go with its text, those
    // after it stay.
    texte += blancsApres(j - 1);
  }
  return texte;
}

namespace chaineling {

bool EstAcronyme(const kdt::ChaineN& texte) {
  int majuscules = 0, signes = 0;
  for (char16_t c : texte.U16()) {
    if (UC::EstMajuscule(c))
      ++majuscules;
    else if (c == u'.' || (c >= u'0' && c <= u'9'))
      ++signes;
    else
      return false;
  }
  // «G7» passes with one capital and one sign, while «A.» is refused. The length is tested before
  // texte[1] is read.
  return majuscules >= 1 && majuscules + signes >= 2 && !(majuscules == 1 && texte.Longueur() == 2 && texte[1] == u'.');
}

bool ChaineEstUnURL(const kdt::ChaineN& texte) {
  const std::u16string_view v = texte.Vue();
  if (v.empty() || v.find(u' ') != v.npos || v.find(u'@') != v.npos) return false;
  if (v.find(u"://") != v.npos) return v.find(u"://") > 0 && v.size() > v.find(u"://") + 3;
  if (kdt::Egal(texte.SousChaine(0, 4), kdt::ChaineN(u"www."), kdt::kMalgrayCasse)) return v.size() > 4;
  const auto barre = v.find(u'/');
  const std::u16string_view hote = v.substr(0, barre);
  // «exemple.fr/page» passes, but «exemple.fr» without a slash does not. The test barre > 0
  // ensures the host is not empty before front and back read it.
  return barre != v.npos && barre > 0 && hote.find(u'.') != hote.npos && hote.front() != u'.' && hote.back() != u'.';
}

bool EstLocution(const kdt::ChaineN& texte) { return texte.Vue().find(u' ') != std::u16string_view::npos; }

}  // namespace chaineling
