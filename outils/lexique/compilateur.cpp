#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "kdt/chaine.h"
#include "mots/lexie.h"
#include "mots/listes_de_lemmes.h"
#include "outils/lexique/lexique.h"

namespace lexique {
namespace {

std::vector<std::string> Colonnes(const std::string& ligne) {
  std::vector<std::string> r;
  std::size_t debut = 0;
  for (;;) {
    std::size_t fin = ligne.find('\t', debut);
    r.push_back(ligne.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) return r;
    debut = fin + 1;
  }
}

std::uint32_t Nombre(const std::string& s, const std::string& ou) {
  if (s.empty()) return 0;
  std::size_t fin = 0;
  unsigned long v = 0;
  try {
    v = std::stoul(s, &fin);
  } catch (const std::exception&) {
    fin = 0;
  }
  if (fin != s.size() || fin == 0) throw ErreurLexique(ou + ": nombre attendu, « " + s + " »");
  return static_cast<std::uint32_t>(v);
}

template <typename F>
void PourChaqueLigne(const std::string& chemin, F&& f) {
  std::ifstream in(chemin, std::ios::binary);
  if (!in) throw ErreurLexique("fichier introuvable : " + chemin);
  std::string ligne;
  int n = 0;
  while (std::getline(in, ligne)) {
    ++n;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    f(Colonnes(ligne), chemin + ":" + std::to_string(n));
  }
}

// "1440,1066,442=3,112="puis",~1862,274>clé": attributes without value,
// integer-valued ones, text-valued ones (no comma in the text), semantic
// classes (descriptors, "~code") and combination partners.
void LisTraits(const std::string& s, MotChoisi& m, const std::string& ou) {
  std::istringstream in(s);
  std::string t;
  while (std::getline(in, t, ',')) {
    if (t.empty()) continue;
    auto egal = t.find('=');
    if (auto chevron = t.find('>'); chevron != std::string::npos && egal == std::string::npos) {
      MotChoisi::Partenaire p;
      const std::uint32_t code = Nombre(t.substr(0, chevron), ou);
      if (!EstCodeCombinaison(code)) throw ErreurLexique(ou + ": code de combinaison inconnu « " + t + " »");
      p.code = static_cast<std::uint16_t>(code);
      p.lemme = t.substr(chevron + 1);
      p.categorie = m.categorie;
      if (auto deuxPoints = p.lemme.rfind(':'); deuxPoints != std::string::npos) {
        p.categorie = static_cast<std::uint16_t>(Nombre(p.lemme.substr(deuxPoints + 1), ou));
        p.lemme.resize(deuxPoints);
      }
      if (p.lemme.empty()) throw ErreurLexique(ou + ": partenaire sans lemme « " + t + " »");
      m.partenaires.push_back(std::move(p));
    } else if (t[0] == '~')
      m.descripteurs.insert(static_cast<std::uint16_t>(Nombre(t.substr(1), ou)));
    else if (egal == std::string::npos)
      m.traits.insert(static_cast<std::uint16_t>(Nombre(t, ou)));
    else if (t.size() > egal + 2 && t[egal + 1] == '"' && t.back() == '"')
      m.textes[static_cast<std::uint16_t>(Nombre(t.substr(0, egal), ou))] = t.substr(egal + 2, t.size() - egal - 3);
    else
      m.valeurs[static_cast<std::uint16_t>(Nombre(t.substr(0, egal), ou))] =
          static_cast<int>(Nombre(t.substr(egal + 1), ou));
  }
}

// A later row's value of an attribute replaces the earlier one, but for the
// lemma lists, whose bits add up: a word filed in two lists by two rows is in
// both.
void Fusionne(Mot& m, const std::set<std::uint16_t>& traits, const std::map<std::uint16_t, int>& valeurs) {
  m.traits.insert(traits.begin(), traits.end());
  for (const auto& [k, v] : valeurs) {
    auto [it, nouveau] = m.valeurs.try_emplace(k, v);
    if (!nouveau) it->second = ::EstTraitDeListes(k) ? it->second | v : v;
  }
}

// The forms a fixed word of category `categorie` and text `texte` keeps of
// the verb it is taken from, with the inflections of its own category: an
// adjective the participle's four forms (65-68 become 17-20), a noun the
// infinitive as a masculine singular, or the participle's forms of the
// text's gender; any other category the text alone, invariable.
std::vector<Forme> FormesDuVerbePourCategorie(const Mot& verbe, const std::string& texte, std::uint16_t categorie) {
  auto nominale = [](std::uint8_t n) -> std::uint8_t { return n >= 65 && n <= 68 ? "\x11\x13\x12\x14"[n - 65] : 0; };
  const Forme* tapee = nullptr;
  for (const auto& f : verbe.formes)
    if (f.graphie == texte) tapee = &f;
  bool infinitif = false, feminin = false, masculin = false;
  if (tapee)
    for (const auto& x : tapee->flexions) {
      infinitif |= x.no == 63;
      feminin |= x.no == 66 || x.no == 68;
      masculin |= x.no == 65 || x.no == 67;
    }
  std::vector<Forme> r;
  if (categorie == 45 && infinitif) {
    r.push_back(Forme{texte, {Flexion{17, 3}}, tapee->info});
    return r;
  }
  if ((categorie == 51 || categorie == 45) && (feminin || masculin)) {
    for (const auto& f : verbe.formes) {
      Forme g{f.graphie, {}, f.info};
      for (const auto& x : f.flexions) {
        const std::uint8_t n = nominale(x.no);
        if (!n || (categorie == 45 && !((n >= 19) ? feminin : masculin))) continue;
        if (std::none_of(g.flexions.begin(), g.flexions.end(), [&](const Flexion& y) { return y.no == n; }))
          g.flexions.push_back(Flexion{n, x.regions});
      }
      if (!g.flexions.empty()) r.push_back(std::move(g));
    }
    return r;
  }
  r.push_back(Forme{texte, {}, tapee ? tapee->info : 3u});
  return r;
}

}  // namespace

std::u16string VersU16(const std::string& s) { return kdt::Utf8VersUtf16(s); }
std::string VersU8(const std::u16string& s) { return kdt::Utf16VersUtf8(s); }

std::u16string Minuscules(std::u16string s) {
  for (auto& c : s) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
      c = static_cast<char16_t>(c + 32);
    else if (c == 0x152 || c == 0x178)
      c = c == 0x152 ? 0x153 : 0xFF;
  }
  return s;
}

std::u16string SansAccents(std::u16string s) {
  static const std::u16string de = u"àâäáãåçèéêëìíîïñòóôöõùúûüýÿÀÂÄÁÃÅÇÈÉÊËÌÍÎÏÑÒÓÔÖÕÙÚÛÜÝ";
  static const std::u16string en = u"aaaaaaceeeeiiiinooooouuuuyyAAAAAACEEEEIIIINOOOOOUUUUY";
  for (auto& c : s)
    if (auto p = de.find(c); p != std::u16string::npos) c = en[p];
  return s;
}

std::vector<MotChoisi> ChargeMotsChoisis(const std::string& chemin) {
  std::vector<MotChoisi> r;
  PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, const std::string& ou) {
    if (c.size() != 7)
      throw ErreurLexique(ou + ": sept colonnes attendues (lemme, étiquette, catégorie, no, traits, formes, raison)");
    if (c[0].empty() || c[1].empty() || c[6].empty()) throw ErreurLexique(ou + ": lemme, étiquette et raison requis");
    MotChoisi m;
    m.lemme = c[0];
    m.etiquette = c[1];
    m.categorie = static_cast<std::uint16_t>(Nombre(c[2], ou));
    if (m.categorie == 0 || m.categorie > 762) throw ErreurLexique(ou + ": catégorie hors de 1-762");
    m.noMot = Nombre(c[3], ou);
    m.ou = ou;
    LisTraits(c[4], m, ou);
    std::istringstream in(c[5]);
    std::string f;
    while (std::getline(in, f, '|'))
      if (!f.empty()) m.formes.push_back(f);
    r.push_back(std::move(m));
  });
  return r;
}

std::vector<MotFixe> ChargeMotsFixes(const std::string& chemin) {
  std::vector<MotFixe> r;
  PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, const std::string& ou) {
    if (c.size() != 5 && c.size() != 6)
      throw ErreurLexique(ou + ": cinq ou six colonnes attendues (no, énumérateur, texte, catégorie, no_mot[, autres_formes])");
    MotFixe m;
    m.no = static_cast<int>(Nombre(c[0], ou));
    m.enumerateur = c[1];
    m.texte = c[2];
    m.categorie = static_cast<std::uint16_t>(Nombre(c[3], ou));
    m.noEpingle = Nombre(c[4], ou);
    if (c.size() == 6) {
      std::istringstream in(c[5]);
      for (std::string forme; std::getline(in, forme, ',');)
        if (!forme.empty()) m.autresFormes.push_back(forme);
    }
    if (m.no != static_cast<int>(r.size()) + 1) throw ErreurLexique(ou + ": les numéros doivent se suivre depuis 1");
    if (m.texte.empty() || m.categorie == 0) throw ErreurLexique(ou + ": texte et catégorie requis");
    r.push_back(std::move(m));
  });
  return r;
}

std::set<std::uint32_t> ChargeNumerosReserves(const std::string& chemin) {
  std::set<std::uint32_t> r;
  PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, const std::string& ou) {
    if (c.size() != 2 || c[1].empty()) throw ErreurLexique(ou + ": deux colonnes attendues (numéro, raison)");
    std::uint32_t n = Nombre(c[0], ou);
    if (n == 0 || n > kNoMotMax) throw ErreurLexique(ou + ": numéro hors de 1-197919");
    r.insert(n);
  });
  return r;
}

namespace {

std::vector<std::string> Champs(const std::string& s) {
  std::vector<std::string> r;
  std::istringstream in(s);
  std::string x;
  while (std::getline(in, x, '|'))
    if (!x.empty()) r.push_back(x);
  return r;
}

// The frame code each preposition selects.
const std::map<std::string, std::uint16_t> kCodesPrepositions = {
    {"à", 4138},     {"après", 4148}, {"avant", 4140}, {"avec", 4151},  {"comme", 4146}, {"dans", 4139},
    {"de", 4145},    {"devant", 4147}, {"en", 4129},   {"entre", 4153}, {"jusque", 4142}, {"par", 4150},
    {"pour", 4143},  {"sans", 4141},  {"sauf", 4152},  {"selon", 4149}, {"sous", 4116},  {"sur", 4144},
    {"vers", 4154}};

}  // namespace

std::vector<RegimesChoisis> ChargeRegimes(const std::string& chemin) {
  std::vector<RegimesChoisis> r;
  PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, const std::string& ou) {
    if (c.size() != 7 || c[6].empty())
      throw ErreurLexique(ou + ": sept colonnes attendues (lemmes, catégorie, prépositions, genre, construction, "
                               "poids, raison)");
    RegimesChoisis l;
    l.ou = ou;
    l.lemmes = Champs(c[0]);
    l.categorie = static_cast<std::uint16_t>(Nombre(c[1], ou));
    CadreRegime cadre;
    cadre.genre = Nombre(c[3], ou);
    cadre.construction = static_cast<std::uint16_t>(Nombre(c[4], ou));
    cadre.poids = static_cast<int>(Nombre(c[5], ou));
    if (l.lemmes.empty() || l.categorie == 0) throw ErreurLexique(ou + ": lemme et catégorie requis");
    if (cadre.genre == 0 || cadre.genre > 8) throw ErreurLexique(ou + ": genre hors de 1-8");
    if (cadre.construction != 0 && cadre.construction != 2612 && cadre.construction != 2616)
      throw ErreurLexique(ou + ": construction 0, 2612 ou 2616 attendue");
    if (cadre.poids == 0 || cadre.poids > 100) throw ErreurLexique(ou + ": poids hors de 1-100");
    for (const std::string& p : Champs(c[2])) {
      auto it = kCodesPrepositions.find(p);
      if (it == kCodesPrepositions.end()) throw ErreurLexique(ou + ": préposition inconnue « " + p + " »");
      cadre.code = it->second;
      l.cadres.push_back(cadre);
    }
    if (l.cadres.empty()) throw ErreurLexique(ou + ": préposition requise");
    r.push_back(std::move(l));
  });
  return r;
}

Compilateur::Compilateur(Correspondance correspondance, std::vector<MotChoisi> choisis, std::vector<MotFixe> fixes,
                         std::set<std::uint32_t> reserves)
    : correspondance_(std::move(correspondance)),
      choisis_(std::move(choisis)),
      fixes_(std::move(fixes)),
      reserves_(std::move(reserves)) {
  for (std::size_t i = 0; i < choisis_.size(); ++i)
    if (choisis_[i].etiquette[0] == '>')
      fusions_[{choisis_[i].lemme, choisis_[i].categorie}] = choisis_[i].etiquette.substr(1);
    else if (choisis_[i].etiquette != "+" && choisis_[i].etiquette != "+V" && choisis_[i].etiquette != "=") {
      const std::string& e = choisis_[i].etiquette;
      surcharges_[{choisis_[i].lemme, e[0] == '-' ? e.substr(1) : e}] = i;
    }
}

Mot& Compilateur::DonneMot(const std::string& lemme, std::uint16_t categorie) {
  auto [it, nouveau] = index_.try_emplace({lemme, categorie}, mots_.size());
  if (nouveau) {
    Mot m;
    m.lemme = lemme;
    m.categorie = categorie;
    mots_.push_back(std::move(m));
    parLemme_[lemme].push_back(it->second);
  }
  return mots_[it->second];
}

void Compilateur::AjouteForme(Mot& mot, const std::string& graphie, const std::vector<std::uint8_t>& flexions,
                              std::uint8_t regions) {
  auto it = std::find_if(mot.formes.begin(), mot.formes.end(), [&](const Forme& f) { return f.graphie == graphie; });
  if (it == mot.formes.end()) {
    mot.formes.push_back(Forme{graphie, {}, 0});
    it = mot.formes.end() - 1;
  }
  it->info |= regions;
  for (auto no : flexions) {
    auto f = std::find_if(it->flexions.begin(), it->flexions.end(), [&](const Flexion& x) { return x.no == no; });
    if (f == it->flexions.end())
      it->flexions.push_back({no, regions});
    else
      f->regions |= regions;
  }
}

void Compilateur::AjouteEntree(const std::string& forme, const std::string& lemme, const std::string& etiquettes) {
  if (termine_) throw ErreurLexique("entrée ajoutée après la fin de la compilation");
  ++bilan_.entrees;
  // A third-group verb's second-group homograph («sortir», «ressortir»,
  // «repartir» of the legal or old uses) would give its forms the readings
  // of the other conjugation («sortit» a present, «sortissent» first for
  // «ils sortent»): the common verb keeps its own.
  if (etiquettes.starts_with(":V2") && lemmesTroisiemeGroupe_.count(lemme)) {
    ++bilan_.rejets["homographe du 2e groupe d’un verbe du 3e groupe"];
    return;
  }
  AnalyseEntree a = correspondance_.Analyse(etiquettes);
  for (const auto& i : a.inconnues) ++bilan_.atomesInconnus[i];
  if (a.lectures.empty()) {
    ++bilan_.rejets[a.rejet];
    return;
  }
  ++bilan_.entreesRetenues;
  if (etiquettes.find(":T") != std::string::npos) lemmesTitres_.insert(lemme);
  // A verb's participles carry «:A» too: they do not make its lemma an adjective.
  if (etiquettes.find(":A") != std::string::npos && !etiquettes.starts_with(":V")) lemmesAdjectifs_.insert(lemme);
  for (auto& l : a.lectures) {
    const MotChoisi* surcharge = nullptr;
    if (auto s = surcharges_.find({lemme, l.source}); s != surcharges_.end()) {
      surcharge = &choisis_[s->second];
      if (surcharge->etiquette[0] == '-') continue;  // a reading of the lexicon that French does not have
      l.categorie = surcharge->categorie;
    }
    const auto fusion = fusions_.find({lemme, l.categorie});
    const std::string& cle = fusion == fusions_.end() ? lemme : fusion->second;
    if (l.numeroteeApres) {
      lecturesAjoutees_.push_back({cle, l, forme, a.orthographe});
      continue;
    }
    Mot& m = DonneMot(cle, l.categorie);
    if (surcharge) {
      Fusionne(m, surcharge->traits, surcharge->valeurs);
      m.descripteurs.insert(surcharge->descripteurs.begin(), surcharge->descripteurs.end());
    }
    Fusionne(m, l.traits, l.valeurs);
    m.descripteurs.insert(l.descripteurs.begin(), l.descripteurs.end());
    m.info |= l.drapeauxMot;
    if (l.categorie == 151 && !a.codeVerbe.empty()) {
      // Union of the construction letters, position by position ("zz": not described).
      std::string& v = m.constructionsVerbe;
      if (v.size() < a.codeVerbe.size()) v.resize(a.codeVerbe.size(), '_');
      for (std::size_t i = 0; i < a.codeVerbe.size(); ++i)
        if (a.codeVerbe[i] != '_' && a.codeVerbe[i] != 'z') v[i] = a.codeVerbe[i];
    }
    AjouteForme(m, forme, l.flexions, a.orthographe);
  }
}

void Compilateur::AjouteFichier(const std::string& chemin) {
  PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, const std::string&) {
    if (c.size() == 3 && c[2].starts_with(":V3")) lemmesTroisiemeGroupe_.insert(c[1]);
  });
  PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, const std::string& ou) {
    if (c.size() != 3) throw ErreurLexique(ou + ": trois colonnes attendues (forme, lemme, étiquettes)");
    AjouteEntree(c[0], c[1], c[2]);
  });
}

// The spellings «spelling:inflections» of an overriding row.
// A spelling written "!spelling:inflections" replaces the inflections the
// lexicon gives it instead of adding to them («œuvres» only feminine).
void Compilateur::AjouteFormesChoisies(Mot& m, const MotChoisi& c) {
  for (const auto& ecrite : c.formes) {
    if (ecrite.size() > 1 && ecrite[0] == '-') {
      std::erase_if(m.formes, [&](const Forme& x) { return x.graphie == ecrite.substr(1); });
      continue;
    }
    const bool remplace = ecrite.starts_with('!');
    const std::string f = remplace ? ecrite.substr(1) : ecrite;
    const auto deuxPoints = f.find(':');
    std::vector<std::uint8_t> flexions;
    if (deuxPoints != std::string::npos) {
      std::istringstream in(f.substr(deuxPoints + 1));
      std::string n;
      while (std::getline(in, n, ','))
        if (!n.empty()) flexions.push_back(static_cast<std::uint8_t>(Nombre(n, "forme «" + f + "»")));
    }
    if (remplace)
      for (Forme& x : m.formes)
        if (x.graphie == f.substr(0, deuxPoints)) x.flexions.clear();
    AjouteForme(m, f.substr(0, deuxPoints), flexions, 3);
  }
}

// A verbal locution: each form of the verb its lemma begins with, followed by
// the rest of the lemma, with the form's inflections (all four participles:
// «les projets qu'il a menés à bien»). It keeps the verb's auxiliary traits.
void Compilateur::AjouteLocutionVerbale(const MotChoisi& c) {
  const auto blanc = c.lemme.find(' ');
  if (c.categorie != 151 || blanc == std::string::npos)
    throw ErreurLexique("locution verbale «" + c.lemme + "» : un verbe (151) suivi d’au moins un mot attendu");
  if (index_.count({c.lemme, 151})) return;  // the lexicon has it
  const std::string verbe = c.lemme.substr(0, blanc), reste = c.lemme.substr(blanc);
  auto v = index_.find({verbe, 151});
  if (v == index_.end()) throw ErreurLexique("locution verbale «" + c.lemme + "» : verbe «" + verbe + "» absent");
  const Mot source = mots_[v->second];  // a copy: DonneMot may move the words
  Mot& m = DonneMot(c.lemme, 151);
  m.origine = Origine::Ajoute;
  ++bilan_.motsAjoutes;
  for (std::uint16_t t : {2665, 2666})
    if (source.traits.count(t)) m.traits.insert(t);
  for (const Forme& f : source.formes)
    for (const Flexion& x : f.flexions) AjouteForme(m, f.graphie + reste, {x.no}, x.regions);
  m.constructionsVerbe = c.formes.empty() ? std::string() : c.formes.front();
  m.info |= kMotLocution;
  m.traits.insert(kTraitLocutionSecable);
}

void Compilateur::AppliqueChoisis() {
  for (const auto& c : choisis_) {
    if (c.etiquette == "+V") {
      AjouteLocutionVerbale(c);
    } else if (c.etiquette == "+" && !index_.count({c.lemme, c.categorie})) {
      Mot& m = DonneMot(c.lemme, c.categorie);
      m.origine = Origine::Ajoute;
      ++bilan_.motsAjoutes;
      if (c.formes.empty())
        AjouteForme(m, c.lemme, {}, 3);
      else
        AjouteFormesChoisies(m, c);
      if (c.lemme.find(' ') != std::string::npos) {
        m.info |= kMotLocution;
        m.traits.insert(kTraitLocutionSecable);
      }
    }
    // A joining row gives its number and attributes to the word it joins.
    const std::string lemme = c.etiquette[0] == '>' ? c.etiquette.substr(1) : c.lemme;
    auto it = index_.find({lemme, c.categorie});
    if (it == index_.end()) {
      // An override whose lemma the lexicon does not have: a fixed word of
      // that text and category may still be made from another reading.
      if (c.etiquette == "=") choisisDesMotsFixes_.push_back(&c);
      continue;
    }
    Mot& m = mots_[it->second];
    if (c.etiquette == "=") AjouteFormesChoisies(m, c);
    Fusionne(m, c.traits, c.valeurs);
    for (const auto& [k, v] : c.textes) m.textes[k] = v;
    m.descripteurs.insert(c.descripteurs.begin(), c.descripteurs.end());
    if (c.noMot) m.noEpingle = c.noMot;
  }
}

void Compilateur::PlaceMotsFixes() {
  std::unordered_map<std::string, std::size_t> premierMotDeForme;  // built on first need
  for (auto& f : fixes_) {
    auto copie = [&](std::size_t source, const std::string& note) -> std::size_t {
      Mot m = mots_[source];
      m.categorie = f.categorie;
      m.noEpingle = 0;
      m.origine = Origine::Derive;
      // A noun made from a pronoun is of the third person: «le moi et le surmoi sont…».
      if (f.categorie == 45) {
        m.valeurs.erase(kAttributPersonne);
        m.valeurs.erase(kTraitPersonneGrammaticale);
      }
      std::size_t i = mots_.size();
      mots_.push_back(std::move(m));
      parLemme_[mots_[i].lemme].push_back(i);
      index_.try_emplace({mots_[i].lemme, f.categorie}, i);
      ++bilan_.motsDerives;
      f.origine = Origine::Derive;
      f.note = note;
      return i;
    };
    std::size_t i = SIZE_MAX;
    if (auto it = index_.find({f.texte, f.categorie}); it != index_.end()) {
      i = it->second;
      f.origine = mots_[i].origine;
      if (f.origine == Origine::Ajoute) f.note = "mot ajouté par la table des mots choisis";
      // Two fixed words of one text and category with distinct numbers are two entries.
      if (f.noEpingle && mots_[i].noEpingle && mots_[i].noEpingle != f.noEpingle)
        i = copie(i, "second mot de même texte et catégorie, numéro distinct");
    } else if (auto l = parLemme_.find(f.texte); l != parLemme_.end()) {
      const std::size_t source = l->second.front();
      i = copie(source, "lemme du lexique, catégorie " + std::to_string(mots_[source].categorie) + " changée en " +
                            std::to_string(f.categorie));
      // A word that other lemmas joined lends only the fixed word's own spelling.
      const bool cible = std::any_of(fusions_.begin(), fusions_.end(), [&](const auto& e) {
        return e.second == mots_[source].lemme && e.first.second == mots_[source].categorie;
      });
      // An adverb taken from a word of another category is invariable: its own spelling only.
      const bool adverbe = (f.categorie == 31 || f.categorie == 35) && mots_[source].categorie != 31 &&
                           mots_[source].categorie != 35;
      if (cible || adverbe) std::erase_if(mots_[i].formes, [&](const Forme& x) { return x.graphie != f.texte; });
      // The spellings a "=" row gave the source belong to its category: «m’»
      // of the pronoun «moi» is no spelling of the noun «le moi».
      for (const auto& c : choisis_)
        if (c.etiquette == "=" && c.lemme == mots_[source].lemme && c.categorie == mots_[source].categorie)
          for (const auto& g : c.formes)
            std::erase_if(mots_[i].formes, [&](const Forme& x) {
              return x.graphie != f.texte && x.graphie == g.substr(0, g.find(':'));
            });
      if (mots_[source].categorie == 151 && f.categorie != 151) {
        mots_[i].formes = FormesDuVerbePourCategorie(mots_[source], f.texte, f.categorie);
        mots_[i].traits.clear();
        mots_[i].valeurs.clear();
      }
    } else {
      // The text may be an inflected form (certains, différents) or absent.
      if (premierMotDeForme.empty())
        for (std::size_t k = 0; k < mots_.size(); ++k)
          for (const auto& fo : mots_[k].formes) premierMotDeForme.try_emplace(fo.graphie, k);
      auto trouve = premierMotDeForme.find(f.texte);
      std::size_t source = trouve == premierMotDeForme.end() ? SIZE_MAX : trouve->second;
      Mot m;
      m.lemme = f.texte;
      m.categorie = f.categorie;
      m.origine = Origine::Ajoute;
      if (source != SIZE_MAX) {
        const Forme& fo = *std::find_if(mots_[source].formes.begin(), mots_[source].formes.end(),
                                        [&](const Forme& x) { return x.graphie == f.texte; });
        if (mots_[source].categorie == 151 && f.categorie != 151) {
          m.formes = FormesDuVerbePourCategorie(mots_[source], f.texte, f.categorie);
        } else {
          m.formes.push_back(fo);
          m.traits = mots_[source].traits;
        }
        f.note = "forme de «" + mots_[source].lemme + "» reprise comme mot";
      } else {
        m.formes.push_back(Forme{f.texte, {}, 3});
        f.note = "absent du lexique: ajouté avec son seul texte";
      }
      if (f.texte.find(' ') != std::string::npos) {
        m.info |= kMotLocution;
        m.traits.insert(kTraitLocutionSecable);
      }
      i = mots_.size();
      mots_.push_back(std::move(m));
      parLemme_[f.texte].push_back(i);
      index_.try_emplace({f.texte, f.categorie}, i);
      ++bilan_.motsAjoutes;
      f.origine = Origine::Ajoute;
    }
    if (f.noEpingle) mots_[i].noEpingle = f.noEpingle;
    f.noMot = static_cast<std::uint32_t>(i);  // index until Numerote
  }
}

// A further reading joins the word of its lemma and category when there is
// one; otherwise it makes a word numbered after the others.
void Compilateur::PlaceLecturesAjoutees() {
  for (const LectureAjoutee& a : lecturesAjoutees_) {
    const bool nouveau = !index_.count({a.lemme, a.lecture.categorie});
    Mot& m = DonneMot(a.lemme, a.lecture.categorie);
    if (nouveau) m.numeroteApres = true;
    Fusionne(m, a.lecture.traits, a.lecture.valeurs);
    m.descripteurs.insert(a.lecture.descripteurs.begin(), a.lecture.descripteurs.end());
    m.info |= a.lecture.drapeauxMot;
    AjouteForme(m, a.forme, a.lecture.flexions, a.orthographe);
  }
  lecturesAjoutees_.clear();
}

void Compilateur::Numerote() {
  std::set<std::uint32_t> pris = reserves_;
  for (auto& m : mots_) {
    if (!m.noEpingle) continue;
    if (reserves_.count(m.noEpingle))
      throw ErreurLexique("numéro épinglé réservé : " + std::to_string(m.noEpingle) + " («" + m.lemme + "»)");
    if (m.noEpingle > kNoMotMax)
      throw ErreurLexique("numéro épinglé hors de 1-197919 : " + std::to_string(m.noEpingle));
    if (!pris.insert(m.noEpingle).second)
      throw ErreurLexique("numéro épinglé deux fois : " + std::to_string(m.noEpingle) + " («" + m.lemme + "»)");
    m.no = m.noEpingle;
  }
  std::vector<std::size_t> ordre;
  std::vector<std::u16string> cles(mots_.size());
  for (std::size_t i = 0; i < mots_.size(); ++i)
    if (!mots_[i].no) {
      ordre.push_back(i);
      cles[i] = VersU16(mots_[i].lemme);
    }
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    if (cles[a] != cles[b]) return cles[a] < cles[b];
    return mots_[a].categorie < mots_[b].categorie;
  });
  // The words of further readings come after the others.
  std::stable_partition(ordre.begin(), ordre.end(), [&](std::size_t i) { return !mots_[i].numeroteApres; });
  std::uint32_t suivant = 1;
  for (std::size_t i : ordre) {
    while (pris.count(suivant)) ++suivant;
    if (suivant > kNoMotMax)
      throw ErreurLexique("plus de mots que de numéros (" + std::to_string(mots_.size()) + " mots, 197919 numéros)");
    mots_[i].no = suivant++;
  }
  for (std::size_t i = 0; i < mots_.size(); ++i) parNo_[mots_[i].no] = i;
  for (auto& f : fixes_) {
    f.noMot = mots_[f.noMot].no;
    for (const std::string& forme : f.autresFormes) {
      const auto mots = MotsPour(forme, f.categorie);
      if (mots.empty())
        throw ErreurLexique("mot fixe " + std::to_string(f.no) + " : pas de mot « " + forme + " » de catégorie " +
                            std::to_string(f.categorie));
      f.nosAutres.push_back(mots.front()->no);
    }
  }
}

namespace {

// Capitals of its own on a word shorter than 3 characters, or on a word that
// is not all letters and not a proper noun («dB», «XL», «CD-ROM»; not
// «Saint-Étienne»).
bool ACasseSignificative(const std::string& lemme, std::uint16_t categorie) {
  const std::u16string t = VersU16(lemme);
  if (std::none_of(t.begin(), t.end(), kdt::UniCaractere::EstMajuscule)) return false;
  return t.size() < 3 || (categorie != 68 && !std::all_of(t.begin(), t.end(), kdt::UniCaractere::EstLettre));
}

// A verb whose second person singular present sounds like its participle
// and differs by its last letter: «fais»/«fait» (trait 1371), «finis»/«fini»
// (trait 1372). Its readings then propose the participle for the conjugated
// form typed after an auxiliary («tu as fais»).
void MarqueParticipeHomophone(Mot& m) {
  if (m.categorie != 151) return;
  const std::string *present = nullptr, *participe = nullptr;
  auto porte = [](const Forme& f, std::uint8_t no) {
    return std::any_of(f.flexions.begin(), f.flexions.end(), [no](const Flexion& x) { return x.no == no; });
  };
  for (const Forme& f : m.formes) {
    if (!present && porte(f, kFlexionPresent2eSingulier)) present = &f.graphie;
    if (!participe && porte(f, kFlexionParticipeMasculinSingulier)) participe = &f.graphie;
  }
  if (!present || !participe || participe->empty() || !present->ends_with('s')) return;
  const std::string_view radical(present->data(), present->size() - 1);
  if (participe->back() == 't' && std::string_view(*participe).substr(0, participe->size() - 1) == radical)
    m.traits.insert(kTraitParticipeEnT);
  else if (participe->back() == 'i' && *participe == radical)
    m.traits.insert(kTraitParticipeEnI);
}

}  // namespace

void Compilateur::CompleteMots() {
  std::set<std::string> graphies, lemmes;
  for (auto& m : mots_) {
    m.info |= kMotEntree;
    if (ACasseSignificative(m.lemme, m.categorie)) m.traits.insert(kTraitCasseSignificative);
    MarqueParticipeHomophone(m);
    std::sort(m.formes.begin(), m.formes.end(),
              [](const Forme& a, const Forme& b) { return VersU16(a.graphie) < VersU16(b.graphie); });
    bool masc = false, fem = false, sing = false, plur = false, invariable = !m.formes.empty();
    for (auto& f : m.formes) {
      std::sort(f.flexions.begin(), f.flexions.end());
      if (f.graphie == m.lemme) f.info |= kFormeCanonique;
      graphies.insert(f.graphie);
      if (f.graphie.size() > std::string_view("’").size() && f.graphie.ends_with("’")) {
        if (m.traits.count(kTraitElidable)) f.info |= kFormeElidee;
        // An elided form («l’») stands for either gender: the word's gender
        // and number are those of its full forms.
        if (m.formes.size() > 1) continue;
      }
      bool fs = false, fp = false;
      for (const auto& x : f.flexions) {
        masc |= x.no == 17 || x.no == 18;
        fem |= x.no == 19 || x.no == 20;
        fs |= x.no == 17 || x.no == 19;
        fp |= x.no == 18 || x.no == 20;
      }
      sing |= fs;
      plur |= fp;
      invariable &= fs && fp;
    }
    std::uint8_t gn = 0;
    if (fem && !masc) gn |= 0x1;
    if (masc && !fem) gn |= 0x2;
    if (plur && !sing) gn |= 0x4;
    if (sing && !plur) gn |= 0x8;
    if (invariable && sing) gn |= 0x20;
    m.genreNombre = gn;
    lemmes.insert(m.lemme);
  }
  bilan_.formes = graphies.size();
  bilan_.lemmes = lemmes.size();
  VerifieCapacites();
}

void Compilateur::VerifieCapacites() const {
  // A form number with index is 24 bits (form number, then homograph index);
  // the inflection data code a form number on 20 bits.
  std::map<std::string, std::size_t> homographes;
  for (const auto& m : mots_)
    for (const auto& f : m.formes) ++homographes[f.graphie];
  std::size_t maxHomographes = 0;
  for (const auto& [g, n] : homographes) maxHomographes = std::max(maxHomographes, n);
  auto bits = [](std::size_t n) {
    unsigned b = 0;
    while ((std::size_t{1} << b) < n) ++b;
    return b;
  };
  unsigned bitsForme = bits(homographes.size()), bitsIndice = bits(maxHomographes);
  if (bitsForme + bitsIndice > 24)
    throw ErreurLexique(std::to_string(homographes.size()) + " formes et " + std::to_string(maxHomographes) +
                        " homographes au plus ne tiennent pas dans les 24 bits d’un numéro de forme avec indice");
  if (homographes.size() > (std::size_t{1} << 20))
    throw ErreurLexique("plus de 2^20 formes : le codage forme-régions des flexions déborde");
  if (maxHomographes > 255) throw ErreurLexique("une forme a plus de 255 homographes");
}

// Each row is applied once, to the first word of its lemma and category made
// by then; the others wait for the next call.
void Compilateur::AppliqueChoisisDesMotsFixes() {
  std::erase_if(choisisDesMotsFixes_, [&](const MotChoisi* c) {
    auto it = index_.find({c->lemme, c->categorie});
    if (it == index_.end()) return false;
    Mot& m = mots_[it->second];
    AjouteFormesChoisies(m, *c);
    Fusionne(m, c->traits, c->valeurs);
    for (const auto& [k, v] : c->textes) m.textes[k] = v;
    m.descripteurs.insert(c->descripteurs.begin(), c->descripteurs.end());
    return true;
  });
}

void Compilateur::Termine() {
  if (termine_) return;
  AppliqueChoisis();
  PlaceMotsFixes();
  AppliqueChoisisDesMotsFixes();
  ConjugueVerbesSansFormes();
  PlaceLecturesAjoutees();
  AppliqueChoisisDesMotsFixes();  // the rows of the words only further readings make
  Numerote();
  RelieCombinaisons();
  CompleteMots();
  termine_ = true;
}

void Compilateur::RelieCombinaisons() {
  for (const MotChoisi& c : choisis_) {
    if (c.partenaires.empty()) continue;
    const std::string lemme = c.etiquette[0] == '>' ? c.etiquette.substr(1) : c.lemme;
    auto it = index_.find({lemme, c.categorie});
    if (it == index_.end()) throw ErreurLexique(c.ou + ": aucun mot « " + lemme + " » pour ses partenaires");
    for (const MotChoisi::Partenaire& p : c.partenaires) {
      auto q = index_.find({p.lemme, p.categorie});
      if (q == index_.end())
        throw ErreurLexique(c.ou + ": aucun mot « " + p.lemme + " » de catégorie " + std::to_string(p.categorie));
      // A partner is a word that combines (trait 1341: lexeme flag 0). The
      // verbs of a set-phrase noun (4991) are a list of the noun's only: the
      // list replaces the bare trait, as the first record of a code decides.
      if (p.code == kTraitNomPrisNu)
        mots_[it->second].traits.erase(p.code);
      else
        mots_[q->second].traits.insert(1341);
      std::vector<std::uint32_t>& liste = mots_[it->second].partenaires[p.code];
      const std::uint32_t no = mots_[q->second].no;
      if (auto place = std::lower_bound(liste.begin(), liste.end(), no); place == liste.end() || *place != no)
        liste.insert(place, no);
    }
  }
}

void Compilateur::AjouteTraitAuxMotsFixes(const std::set<int>& numeros, std::uint16_t trait) {
  for (const MotFixe& f : fixes_)
    if (numeros.count(f.no))
      if (auto it = parNo_.find(f.noMot); it != parNo_.end()) mots_[it->second].traits.insert(trait);
}

void Compilateur::AjouteRegimes(const std::vector<RegimesChoisis>& regimes) {
  for (const RegimesChoisis& l : regimes)
    for (const std::string& lemme : l.lemmes) {
      bool trouve = false;
      if (auto it = parLemme_.find(lemme); it != parLemme_.end())
        for (auto i : it->second)
          if (mots_[i].categorie == l.categorie) {
            trouve = true;
            for (const CadreRegime& c : l.cadres)
              if (std::find(mots_[i].cadres.begin(), mots_[i].cadres.end(), c) == mots_[i].cadres.end())
                mots_[i].cadres.push_back(c);
          }
      if (!trouve)
        throw ErreurLexique(l.ou + ": aucun mot « " + lemme + " » de catégorie " + std::to_string(l.categorie));
    }
}

namespace {

// The endings of derived abstract nouns, which French takes bare after
// «avec», «sans», «par» and in set phrases («faire attention», «avoir
// confiance», «perdre patience», «par curiosité»).
bool AFinaleAbstraite(const std::string& lemme, std::uint8_t genreNombre) {
  static const char* const kFinales[] = {"tion", "sion", "xion", "ité", "isme", "ance", "ence", "esse", "itude"};
  for (const char* f : kFinales)
    if (lemme.ends_with(f)) return true;
  // The feminine nouns in «-eur» are abstract («peur», «chaleur», «douleur»).
  return lemme.ends_with("eur") && (genreNombre & 0x1);
}

// A plain word of lower-case letters: no capital, digit, hyphen, space or apostrophe.
bool EstMotSimpleMinuscule(const std::string& lemme) {
  const std::u16string u = kdt::Utf8VersUtf16(lemme);
  if (u.size() < 2) return false;
  return std::all_of(u.begin(), u.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'à' && c <= u'ÿ' && c != u'÷') || c == u'œ' || c == u'æ';
  });
}

}  // namespace

// A common noun of the lexicon is not taken bare as an object or attribute
// unless it is one French uses so: a noun that also reads as an adjective (status, nationality:
// «Il est malade»), an epicene noun or one with both genders under its
// lemma (people and professions: «Il est médecin», «Elle est avocate»), a
// title (:T), a noun invariable in number, one of a semantic class other than
// persons and places (time: «lundi», units, colours, names), the nouns of set phrases
// (traits 4990 and 4991), the derived abstract nouns (AFinaleAbstraite), and
// every lemma that is not one plain lower-case word.
bool NomJamaisNu(const Mot& m, bool aussiAdjectif, bool titre) {
  static constexpr std::uint16_t kClassesPermises[] = {1645, 1677};  // person, place
  if (m.categorie != 45 || m.origine != Origine::Lexique || aussiAdjectif || titre) return false;
  const std::uint8_t genre = m.genreNombre & 0x3;
  if ((genre != 0x1 && genre != 0x2) || (m.genreNombre & 0x20)) return false;
  if (m.traits.count(kTraitNomPrisNuParAvoir) || m.traits.count(kTraitNomPrisNu) ||
      m.partenaires.count(kTraitNomPrisNu))
    return false;
  for (std::uint16_t d : m.descripteurs)
    if (std::find(std::begin(kClassesPermises), std::end(kClassesPermises), d) == std::end(kClassesPermises))
      return false;
  return EstMotSimpleMinuscule(m.lemme) && !AFinaleAbstraite(m.lemme, m.genreNombre);
}

std::size_t Compilateur::MarqueNomsJamaisNus() {
  std::size_t n = 0;
  for (Mot& m : mots_)
    if (NomJamaisNu(m, lemmesAdjectifs_.count(m.lemme) > 0, lemmesTitres_.count(m.lemme) > 0)) {
      m.traits.insert(kTraitNomJamaisNu);
      ++n;
    }
  return n;
}

bool NomDeDeuxGenres(const Mot& m) {
  if (m.categorie != 45 || m.origine != Origine::Lexique || !EstMotSimpleMinuscule(m.lemme)) return false;
  // The inflections of nouns: 17 masculine singular, 18 masculine plural,
  // 19 feminine singular, 20 feminine plural.
  const auto seulement = [](const Forme& f, std::uint8_t a, std::uint8_t b) {
    return !f.flexions.empty() &&
           std::all_of(f.flexions.begin(), f.flexions.end(), [&](const Flexion& x) { return x.no == a || x.no == b; });
  };
  const auto contient = [](const Forme& f, std::uint8_t n) {
    return std::any_of(f.flexions.begin(), f.flexions.end(), [n](const Flexion& x) { return x.no == n; });
  };
  bool masculin = false, feminin = false;
  for (const Forme& f : m.formes) {
    masculin |= seulement(f, 17, 18) && contient(f, 17);
    feminin |= seulement(f, 19, 20) && contient(f, 19);
  }
  return masculin && feminin;
}

std::size_t Compilateur::MarqueNomsDeDeuxGenres() {
  std::size_t n = 0;
  for (Mot& m : mots_)
    if (NomDeDeuxGenres(m)) {
      m.traits.insert(kTraitNomDeDeuxGenres);
      ++n;
    }
  return n;
}

const Mot* Compilateur::MotPourNo(std::uint32_t no) const {
  auto it = parNo_.find(no);
  return it == parNo_.end() ? nullptr : &mots_[it->second];
}

std::vector<const Mot*> Compilateur::MotsPour(const std::string& lemme, std::uint16_t categorie) const {
  std::vector<const Mot*> r;
  if (auto it = parLemme_.find(lemme); it != parLemme_.end())
    for (auto i : it->second)
      if (mots_[i].categorie == categorie) r.push_back(&mots_[i]);
  return r;
}

std::vector<std::pair<std::string, std::vector<std::pair<std::size_t, std::size_t>>>> Compilateur::FormesTriees()
    const {
  std::map<std::u16string, std::vector<std::pair<std::size_t, std::size_t>>> parGraphie;
  for (std::size_t i = 0; i < mots_.size(); ++i)
    for (std::size_t j = 0; j < mots_[i].formes.size(); ++j)
      parGraphie[VersU16(mots_[i].formes[j].graphie)].emplace_back(i, j);
  std::vector<std::pair<std::string, std::vector<std::pair<std::size_t, std::size_t>>>> r;
  r.reserve(parGraphie.size());
  for (auto& [g, e] : parGraphie) {
    std::sort(e.begin(), e.end(), [&](const auto& a, const auto& b) { return mots_[a.first].no < mots_[b.first].no; });
    r.emplace_back(VersU8(g), std::move(e));
  }
  return r;
}

}  // namespace lexique
