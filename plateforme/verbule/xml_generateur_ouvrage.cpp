#include "verbule/xml_generateur_ouvrage.h"

#include "verbule/xml_ouvrage.h"

using kdt::UniChaine;

UniChaine FormatTexte(const UniChaine& modele, std::initializer_list<std::variant<UniChaine, std::int64_t>> arguments) {
  std::u16string sortie;
  sortie.reserve(modele.Longueur() + 16 * arguments.size());
  auto suivant = arguments.begin();
  const std::u16string_view m = modele.Vue();
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] != u'%' || i + 1 == m.size()) {
      sortie += m[i];
      continue;
    }
    const char16_t sorte = m[++i];
    if (sorte == u'%') {
      sortie += u'%';
      continue;
    }
    if (sorte != u's' && sorte != u'd') {
      sortie += u'%';
      sortie += sorte;
      continue;
    }
    if (suivant == arguments.end()) continue;
    const auto& a = *suivant++;
    if (sorte == u's' && std::holds_alternative<UniChaine>(a))
      sortie += std::get<UniChaine>(a).Vue();
    else if (sorte == u'd' && std::holds_alternative<std::int64_t>(a))
      sortie += UniChaine(std::to_string(std::get<std::int64_t>(a))).Vue();
  }
  return UniChaine(std::move(sortie));
}

namespace {
UniChaine X(const UniChaine& t) { return EchappeXML(t); }
}  // namespace

void XMLGenerateurOuvrageImpl::GenereXMLDebutContenant(int type) {
  Sortie += FormatTexte("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<contenant type=\"%d\">\n", {type});
}
void XMLGenerateurOuvrageImpl::GenereXMLFinContenant() { Sortie += "</contenant>\n"; }
void XMLGenerateurOuvrageImpl::GenereDebutOuvrage() { Sortie += "<ouvrage>\n"; }
void XMLGenerateurOuvrageImpl::GenereFinOuvrage() { Sortie += "</ouvrage>\n"; }

void XMLGenerateurOuvrageImpl::GenereDebutEntete(const UniChaine& ident, const UniChaine& titre,
                                                 const UniChaine& sousTitre, std::int64_t nombre, const UniChaine&,
                                                 const UniChaine&) {
  Sortie += FormatTexte("<entete ident=\"%s\" titre=\"%s\" soustitre=\"%s\" nombre=\"%d\">\n",
                        {X(ident), X(titre), X(sousTitre), nombre});
  Sortie += FormatTexte(
      "<vedette prefixe=\"%s\" graphie=\"%s\" suffixe=\"%s\"/>\n",
      {X(MotHomographePourLien.Prefixe), X(MotHomographePourLien.Graphie), X(MotHomographePourLien.Suffixe)});
}

void XMLGenerateurOuvrageImpl::GenereXMLTitre(const UniChaine& ident, const UniChaine& titre,
                                              const UniChaine& sousTitre, std::int64_t nombre) {
  GenereDebutEntete(ident, titre, sousTitre, nombre, "", "");
  GenereFinEntete();
}

void XMLGenerateurOuvrageImpl::GenereFinEntete() { Sortie += "</entete>\n"; }
void XMLGenerateurOuvrageImpl::GenereXMLBasDePage(bool) { Sortie += "<basdepage/>\n"; }
void XMLGenerateurOuvrageImpl::GenereXMLMotCensuray() { Sortie += "<motcensure/>\n"; }

UniChaine XMLGenerateurOuvrageImpl::DonneTitreEntete(int avecContenu) const {
  UniChaine titre = MotHomographePourLien.Prefixe + MotHomographePourLien.Graphie;
  if (titre.EstVide()) titre = MotHomographePourLien.Texte;
  if (!avecContenu) titre += " (aucune conjugaison)";
  return titre;
}

void XMLGenerateurOuvrageImpl::SurligneVedette(const UniChaine& texte) {
  if (ChaineASurligner.EstVide() || !texte.Contient(ChaineASurligner)) {
    Sortie += X(texte);
    return;
  }
  std::size_t depuis = 0;
  for (long p; (p = texte.Trouve(ChaineASurligner, depuis)) >= 0;) {
    Sortie += X(texte.SousChaine(depuis, static_cast<std::size_t>(p) - depuis));
    Sortie += "<surligne>";
    Sortie += X(ChaineASurligner);
    Sortie += "</surligne>";
    depuis = static_cast<std::size_t>(p) + ChaineASurligner.Longueur();
  }
  Sortie += X(texte.SousChaine(depuis));
}

const UniChaine XMLGenerateurConjugaisonsImpl::kDebutListeAuxiliaire = "<auxiliaires>\n";
const UniChaine XMLGenerateurConjugaisonsImpl::kFinListeAuxiliaire = "</auxiliaires>\n";
const UniChaine XMLGenerateurConjugaisonsImpl::kDebutTemps = "<temps ident=\"%s\" guide=\"%d\" idNum=\"%d\">";
const UniChaine XMLGenerateurConjugaisonsImpl::kDebutType = "<titre>";
const UniChaine XMLGenerateurConjugaisonsImpl::kFinType = "</titre>\n";
const UniChaine XMLGenerateurConjugaisonsImpl::kDebutConjugaison =
    "<conjugaison pronom=\"%s\" pronomAbrege=\"%s\" que=\"%s\">";
const UniChaine XMLGenerateurConjugaisonsImpl::kFinConjugaison = "</conjugaison>\n";
const UniChaine XMLGenerateurConjugaisonsImpl::kDebutFlexionConjug = "<forme>";
const UniChaine XMLGenerateurConjugaisonsImpl::kFinFlexionConjug = "</forme>";

void XMLGenerateurConjugaisonsImpl::GenereXMLDebutAuxiliaire(const UniChaine& ident, int numero, const UniChaine& titre,
                                                             const UniChaine& titreCourt, const UniChaine& actif,
                                                             const UniChaine& focus, int guide) {
  Sortie += FormatTexte(
      "<tableau ident=\"%s\" numero=\"%d\" titre=\"%s\" titreCourt=\"%s\" actif=\"%s\" focus=\"%s\" guide=\"%d\">\n",
      {X(ident), numero, X(titre), X(titreCourt), actif, focus, guide});
}

void XMLGenerateurConjugaisonsImpl::GenereXMLDebutAuxiliaire(const UniChaine& ident, const UniChaine& titre,
                                                             const UniChaine& titreCourt, const UniChaine& actif,
                                                             const UniChaine& focus, int guide) {
  Sortie +=
      FormatTexte("<tableau ident=\"%s\" titre=\"%s\" titreCourt=\"%s\" actif=\"%s\" focus=\"%s\" guide=\"%d\">\n",
                  {X(ident), X(titre), X(titreCourt), actif, focus, guide});
}

void XMLGenerateurConjugaisonsImpl::GenereXMLFinAuxiliaire() { Sortie += "</tableau>\n"; }

void XMLGenerateurConjugaisonsImpl::GenereXMLDebutMode(const UniChaine& ident, const UniChaine& titre, int guide) {
  Sortie += FormatTexte("<mode ident=\"%s\" titre=\"%s\" guide=\"%d\">\n", {X(ident), X(titre), guide});
}
void XMLGenerateurConjugaisonsImpl::GenereXMLFinMode() { Sortie += "</mode>\n"; }
void XMLGenerateurConjugaisonsImpl::GenereXMLFinTemps() { Sortie += "</temps>\n"; }

UniChaine XMLGenerateurDefinitionsImpl::DonneXMLArticle() {
  Sortie = "";
  SortieSecondaire = "";
  GenereXMLDebutContenant(1);
  GenereDebutOuvrage();
  GenereDebutEntete("definitions", "Définitions", TexteEntree, NoMot, "", "");
  Sortie += FormatTexte("<categorie no=\"%d\">%s</categorie>\n", {NoCateg, X(Categorie)});
  GenereFinEntete();
  Sortie += "<morphologie>\n";
  GenereXMLMorphologie();
  Sortie += "</morphologie>\n";
  Sortie += FormatTexte("<definitions nb=\"%d\">\n", {static_cast<std::int64_t>(Definitions.size())});
  for (const auto& d : Definitions) Sortie += FormatTexte("<definition>%s</definition>\n", {X(d)});
  Sortie += "</definitions>\n";
  Sortie += FormatTexte("<synonymes nb=\"%d\">\n", {static_cast<std::int64_t>(Synonymes.size())});
  for (const auto& d : Synonymes) Sortie += FormatTexte("<synonyme>%s</synonyme>\n", {X(d)});
  Sortie += "</synonymes>\n";
  Sortie += FormatTexte("<etymologie>%s</etymologie>\n", {X(Etymologie)});
  GenereFinOuvrage();
  GenereXMLBasDePage(true);
  GenereXMLFinContenant();
  return Sortie;
}

void XMLGenerateurDefinitionsImpl::GenereXMLMorpho(std::uint32_t& compteur, const Morphologie& m, bool) {
  const Flexion* f = m.LigneFlexion.get();
  Sortie += FormatTexte(
      "<morpho no=\"%d\" code=\"%s\" abrege=\"%s\" libelleCourt=\"%s\" libelle=\"%s\" avant=\"%s\" "
      "pourcentage=\"%d\" orthographe=\"%d\">",
      {static_cast<std::int64_t>(compteur++), f ? f->Code : UniChaine(""), f ? X(f->Abreviation) : UniChaine(""),
       f ? X(f->LibelleCourt) : UniChaine(""), f ? X(f->LibelleLong) : UniChaine(""),
       f ? X(f->TexteAvantForme) : UniChaine(""), m.Pourcentage, m.MasqueOrthographe});
  SurligneVedette(m.Affichage);
  Sortie += "</morpho>\n";
}

void XMLGenerateurDefinitionsImpl::GenereXMLMorphos() {
  std::uint32_t compteur = 0;
  for (const auto& m : Morphologies) {
    GenereXMLMorpho(compteur, *m, m->OptionGenereXMLMorpho());
    GenereXMLLstNote(m->Notes);
  }
}

void XMLGenerateurDefinitionsImpl::GenereXMLLstNote(const std::vector<UniChaine>& notes) {
  for (const auto& n : notes) Sortie += FormatTexte("<note>%s</note>\n", {X(n)});
}
