#include "analyse/res_analyse_fr.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "analex/detections_lexicales.h"
#include "analex/propositions_graphies.h"
#include "analex/regles_sequences.h"
#include "analyse/sequences_actions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/validation_arbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "kdt/reglages.h"
#include "mots/formes_elidees.h"
#include "mots/mot.h"
#include "mots/predicats_mots_partages.h"
#include "verbule/contexte_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"
#include "verbule/reglage_detection.h"
#include "verbule/reglages_monolingues.h"
#include "verbule/tas.h"
#include "verifications/prismes/passe_prismes.h"
#include "verifications/style/style.h"

namespace {

constexpr int kArticleRupture = 440;

// The registry number of a detection name (any of its type's names), through
// the detection layer's services; 0 for an unknown name or without services.
std::uint16_t NumeroDuNom(const char* nom) {
  const ServicesDetections& s = DonneServicesDetections();
  return s.fabriquePourNom && s.numero ? static_cast<std::uint16_t>(s.numero(s.fabriquePourNom(nom))) : 0;
}

std::uint16_t CodePaire(char16_t c) {
  switch (c) {
    case u'"':
      return CM_EspaceGuillemetsDroitsDoubles;
    case u'\'':
      return CM_EspaceGuillemetsDroitsSimples;
    case u'(':
    case u')':
      return CM_EspaceParentheses;
    case u'<':
    case u'>':
      return CM_EspaceBalises;
    case u'[':
    case u']':
      return CM_EspaceCrochets;
    case u'{':
    case u'}':
      return CM_EspaceAccolades;
    case u'\u00AB':
    case u'\u00BB':
      return CM_EspaceGuillemetsFrancais;
    case u'\u2018':
    case u'\u2019':
      return CM_EspaceGuillemetsAnglaisSimples;
    case u'\u201C':
    case u'\u201D':
      return CM_EspaceGuillemetsAnglaisDoubles;
    case u'\u2039':
    case u'\u203A':
      return CM_EspaceGuillemetsFrancaiSimples;
    default:
      return ClassesCar::EstTiretOuTDU(c) ? CM_EspaceTirets : CM_Invalide;
  }
}

// The "before" code of a punctuation sign (the "after" one is the next).
std::uint16_t CodePonctuation(const kdt::ChaineN& texte) {
  if (texte.Longueur() == 3 && texte.U16() == u"...") return CM_EspaceDevantPointsDeSuspension;
  switch (texte[0]) {
    case u'!':
      return CM_EspaceDevantPointDExclamation;
    case u',':
      return CM_EspaceDevantVirgule;
    case u'.':
      return CM_EspaceDevantPoint;
    case u':':
      return CM_EspaceDevantDeuxPoints;
    case u';':
      return CM_EspaceDevantPointVirgule;
    case u'?':
      return CM_EspaceDevantPointDInterrogation;
    case u'\u2026':
      return CM_EspaceDevantPointsDeSuspension;
    default:
      return CM_Invalide;
  }
}

// A detection named by the registry as a finding: its name and number,
// level 2. Stands for the words' error production until messages exist.
class ErrInfoNommee : public ErrInfoImpl {
 public:
  ErrInfoNommee(const char* nom, TypeSuggestion suggestion)
      : ErrInfoImpl(nullptr, 0, 2, kdt::ChaineN(""), IdArticle{}, 0, std::move(suggestion), IdPrisme{}, IdReglage(), {},
                    kdt::ChaineN(""), kdt::ChaineN(""), kdt::ChaineN(""), nullptr, NumeroDuNom(nom)),
        nom_(nom) {}
  kdt::ChaineN DonneNomDetection() const override { return kdt::ChaineN(nom_); }

 private:
  const char* nom_;
};

}  // namespace

ResAnalyseFR::ResAnalyseFR(Segment* segment, CtrlCorr* ctrl, Analyseur* analyseur)
    : ResultatAnalyseur(segment, ctrl), analyseur_(analyseur) {
  InitTas();
  if (analyseur) contexte_ = analyseur->DonneContextePerso();
}

namespace {

bool PropositionsToutesSures(Maman* lien, int profondeur);

// The word information of every head word of a tree, each word once, with
// its node and the link record that reached it.
void CollecteInfosMots(CtrlCorr* ctrl, const SArbre* n, Maman* mere, std::uint16_t relation, std::uint32_t indicateurs,
                       std::vector<std::pair<const Mot*, std::unique_ptr<InfoMotFR>>>& infos, int profondeur) {
  if (!n || profondeur > kMaxPositionsAnalyse) return;
  Maman lien;
  lien.mere = mere;
  lien.noeud = const_cast<SArbre*>(n);
  lien.relation = relation;
  lien.indicateurs = indicateurs;
  for (int i = 0; i < n->nbLiens && n->liens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!(l.indicateurs & kLienInterne))
      CollecteInfosMots(ctrl, l.dependant, &lien, l.relation, l.indicateurs, infos, profondeur + 1);
  }
  if (!n->mot) return;
  for (const auto& [mot, info] : infos)
    if (mot == n->mot) return;
  infos.emplace_back(n->mot, std::make_unique<InfoMotFR>(*n->mot, n, &lien, ctrl));
}

// The reading a replacement reading was made from, through every
// replacement made in turn (the reading itself when it replaces none).
const Mot* OrigineDesTransferts(const Mot* m) {
  for (int n = 0; m->DonneMotTransfert() && n < kMaxPositionsAnalyse; ++n) m = m->DonneMotTransfert();
  return m;
}

// The product of the weights of those readings that a lexical sequence rule
// made, on the scale of 128 (at least 1).
int PoidsDesLecturesDeSequences(const std::vector<Mot*>& mots) {
  int p = 128;
  for (const Mot* w : mots)
    if (w->EstOrigine3(false) && w->DonneRegleSequence() >= 0) p = p * w->DonnePourcentage() / 128;
  return std::max(p, 1);
}

}  // namespace

void ResAnalyseFR::ConstruisResultat(ContexteAnalyse* contexte, AnalyseCandidate* candidat, std::uint8_t ratio) {
  if (!candidat) return;
  // Called right after the candidate's evaluation, before its words are
  // brought back to their committed state: their findings are this tree's.
  std::vector<Mot*> mots;
  CollecteMotsArbre(candidat->arbre, mots, 0);
  std::sort(mots.begin(), mots.end());
  mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
  // A forced tree, or one that checks lowered below half its weight, vouches
  // for no reading the verb-form confusion pass proposed, but for a
  // participle where an infinitive cannot stand. Heuristic of ours: what the
  // readings of the lexical sequence rules weigh («nous avons du attendre»:
  // «dû» enters at half weight) is no lowering by the checks: it is taken
  // out, so that such a mended error does not hide another one.
  Maman racine{nullptr, candidat->arbre, 0, 0, 0};
  const bool douteux = candidat->arbre && candidat->arbre->poids < 64 &&
                       candidat->arbre->poids * 128 < 64 * PoidsDesLecturesDeSequences(mots) &&
                       !PropositionsToutesSures(&racine, 0);
  // The error-list validation (setting 2,0,15): a word whose findings it
  // refuses shows none of them. A word followed by a token of no text as
  // typed is not validated.
  std::vector<const Mot*> refuses;
  if (candidat->arbre && LisBooleen(IdReglage(2, 0, 15))) {
    ValidationArbre validation(candidat->arbre, phrase_, ratio);
    for (const Mot* w : mots) {
      const int fin = w->DonneFin();
      if (phrase_ && fin < phrase_->NbJetons() && phrase_->LgJetonDansTexteOrigAnalyse(fin) == 0) continue;
      if (!validation.GardeErreurs(w, ErreursAValiderDuMot(*w))) refuses.push_back(w);
    }
  }
  GraPhrase* graphe = ConstruisGrapheDesMots(std::move(mots), candidat->force != 0 || douteux, refuses);
  if (graphe && candidat->arbre) candidat->arbre->AjouteIntervallesEchec(contexte, *this, *graphe);
  candidat->graphe = graphe;
  // The first provisional graph of the segment gets its retained-analysis
  // pieces now, from the tree as this evaluation left it.
  if (graphe && candidat->arbre && !candidat->force && !premieresPieces_.candidat)
    CalculePiecesRetenue(contexte, candidat, premieresPieces_);
}

void ResAnalyseFR::CalculePiecesRetenue(ContexteAnalyse* contexte, AnalyseCandidate* candidat,
                                        PiecesRetenue& pieces) {
  const auto* graphe = static_cast<const GraPhrase*>(candidat->graphe);
  if (!tasErreurs_) tasErreurs_ = Cree<Tas>(4096, 4096);
  candidat->arbre->CollecteTextesFonctionArbre(contexte, tasErreurs_);
  // The evaluation done again may have given a node a new copy of the
  // replacement reading its graph shows: the copy stands for it.
  std::vector<Mot*> mots;
  CollecteMotsArbre(candidat->arbre, mots, 0);
  for (const TeteGroupe& t : tetesGroupes_) {
    if (t.graphe != graphe) continue;
    const Mot* tete = t.mot;
    if (std::find(mots.begin(), mots.end(), tete) == mots.end()) {
      const Mot* origine = OrigineDesTransferts(tete);
      const auto m = std::find_if(mots.begin(), mots.end(), [&](const Mot* w) {
        return w->DonneDebut() == tete->DonneDebut() && OrigineDesTransferts(w) == origine;
      });
      tete = m == mots.end() ? nullptr : *m;
    }
    pieces.fonctions.emplace_back(t.affiche, tete ? tete->DonneFonction() : nullptr);
  }
  PasseResultatPrismes(candidat->arbre, contexte, *this, pieces.prismes);
  pieces.candidat = candidat;
}

void ResAnalyseFR::PosePiecesRetenue(const PiecesRetenue& pieces) {
  for (const auto& [affiche, fonction] : pieces.fonctions) affiche->MetsDescrFonction(fonction);
  auto& detections = static_cast<GraPhrase*>(pieces.candidat->graphe)->Detections();
  detections.insert(detections.end(), pieces.prismes.begin(), pieces.prismes.end());
}

void ResAnalyseFR::CompleteAnalyseRetenue(ContexteAnalyse* contexte, AnalyseCandidate* candidat) {
  if (candidat && candidat->graphe && candidat->arbre) {
    PiecesRetenue pieces;
    CalculePiecesRetenue(contexte, candidat, pieces);
    PosePiecesRetenue(pieces);
  }
  tetesGroupes_.clear();
}

bool ResAnalyseFR::CompleteAnalyseRetenueEnregistree(AnalyseCandidate* candidat) {
  if (!candidat || candidat != premieresPieces_.candidat) return false;
  PosePiecesRetenue(premieresPieces_);
  tetesGroupes_.clear();
  return true;
}

void ResAnalyseFR::MetsAnalyseRetenue(AnalyseCandidate* candidat) {
  ResultatAnalyseur::MetsAnalyseRetenue(candidat);
  graRetenue_ = candidat ? static_cast<const GraPhrase*>(candidat->graphe) : nullptr;
  if (!candidat) return;
  if (candidat->force) drapeaux |= 1;
  poids = candidat->poids;
  std::vector<std::pair<const Mot*, std::unique_ptr<InfoMotFR>>> infos;
  {
    // The style pass's word marks, for the word information only.
    const MarquesMotsPosees marques =
        PoseMarquesMots(candidat->arbre, analyseur_ ? &analyseur_->DonneContexte() : nullptr);
    CollecteInfosMots(DonneCtrlCorr(), candidat->arbre, nullptr, 0, 0, infos, 0);
  }
  std::stable_sort(infos.begin(), infos.end(),
                   [](const auto& a, const auto& b) { return a.first->DonneDebut() < b.first->DonneDebut(); });
  infosMots_.clear();
  // The display object of each word's first token takes its information
  // (the first word of a group, where several share one).
  for (auto& [mot, info] : infos) {
    Affiche* affiche = graRetenue_ ? graRetenue_->DonneAffiche(mot->DonneDebut()) : nullptr;
    if (affiche && !mot->EstDrapeauMorpho1() && !affiche->DonneInfoMot()) affiche->MetsInfoMot(info.get());
    infosMots_.push_back(std::move(info));
  }
  lisibilite_ = DonneesPourLisibilite();
  const bool reduit = ctrl_ && (ctrl_->DemandeResultatReduit() || ctrl_->DemandeResultatReduitBis());
  if (candidat->arbre && !reduit) candidat->arbre->CalculeDonneesLisibilite(lisibilite_);
  valeurRetenue_ = 0;
}

void ResAnalyseFR::AjouteAlternatives(const std::vector<AnalyseCandidate*>& gardees) {
  ResultatAnalyseur::AjouteAlternatives(gardees);
  for (AnalyseCandidate* c : gardees)
    if (c && c->graphe) Alternatives().push_back(static_cast<GraPhrase*>(c->graphe));
}

ResAnalyseFR::~ResAnalyseFR() = default;

std::string LigneSansAnalyse(int debut, int fin) {
  char ligne[96];
  std::snprintf(ligne, sizeof ligne, "Pas d’analyse pour le segment [%d-%d]\n", debut, fin);
  return ligne;
}

void ResAnalyseFR::TraceSansAnalyse() {
  if (!DonneAnalyseRetenue() && !graRetenue_) trace_ += LigneSansAnalyse(debutSegment_, finSegment_);
}

kdt::ChaineN ResAnalyseFR::DonneTexteRupture() const {
  static const kdt::ChaineN kRupture(u"<rupture>Rupture : diagnostic à vérifier</rupture><br />");
  return kRupture;
}

const kdt::ChaineN& ResAnalyseFR::DonneTitreCertitude(int certitude) {
  static const kdt::ChaineN kAEvaluer("À évaluer");
  static const kdt::ChaineN kAVerifier("À vérifier");
  return certitude == 1 ? kAEvaluer : kAVerifier;
}

const ErrInfoImpl* ResAnalyseFR::DonneErreurVarianteIncoherente() {
  static const ErrInfoImpl kErreur(
      EB_VarianteIncoherente, 2, "Ce mot ou des mots de la même famille sont écrits de plus d’une façon dans le texte.",
      IdArticle{1, 0}, IdReglage());
  return &kErreur;
}

const ErrInfoImpl* MessageIntervalleEchec(int genre) {
  static const ErrInfoImpl kVirgule(EB_Rupture, 2,
                                    "L’analyse échoue dans l’intervalle souligné. Relisez chaque mot, vérifiez "
                                    "chaque virgule.",
                                    IdArticle{1, kArticleRupture}, IdReglage(2, 0, 2));
  static const ErrInfoImpl kMotManquant(EB_Rupture, 2,
                                        "L’analyse échoue dans l’intervalle souligné. Relisez attentivement ce "
                                        "segment: il y manque peut-être un mot.",
                                        IdArticle{1, kArticleRupture}, IdReglage(2, 0, 2));
  static const ErrInfoImpl kDefaut(EB_Rupture, 2, "L’analyse échoue dans l’intervalle souligné. Relisez chaque mot.",
                                   IdArticle{1, kArticleRupture}, IdReglage(2, 0, 2));
  return genre == 1 ? &kVirgule : genre == 2 ? &kMotManquant : &kDefaut;
}

bool ResAnalyseFR::EstReglageNiveauMoyen(IdReglage id) {
  static constexpr std::array<std::uint32_t, 13> kIndex = {5, 13, 27, 31, 35, 45, 49, 53, 57, 61, 65, 69, 73};
  for (std::uint32_t k : kIndex)
    if (id == IdReglage(2, 3, k)) return true;
  return false;
}

bool ResAnalyseFR::EstAlerteAutreRegion(const std::vector<const ErrInfoImpl*>& erreurs, const ContextePerso& contexte) {
  const ReglagesMonolingues* reglages = contexte.DonneReglagesLangue(1);
  if (!reglages) return false;
  const Reglage* region = reglages->DonneReglage(IdReglage(2, 1, 7));
  const int regionUsager = region ? region->ValeurEntier() : -1;
  static constexpr std::array<std::pair<std::uint32_t, int>, 6> kRegions = {
      {{22, 1}, {26, 2}, {30, 3}, {34, 4}, {18, 5}, {38, 6}}};
  bool resultat = false;
  for (const ErrInfoImpl* e : erreurs) {
    const Reglage* r = e ? reglages->DonneReglage(e->DonneReglage()) : nullptr;
    if (!r) continue;
    for (const Reglage* combine : r->DonneReglagesCombines()) {
      if (!combine) continue;
      int code = 0;
      for (auto [index, c] : kRegions)
        if (combine->DonneId() == IdReglage(2, 1, index)) code = c;
      if (code == 0) continue;
      if (code == regionUsager) return false;
      resultat = true;
    }
  }
  return resultat;
}

std::uint16_t ResAnalyseFR::CodeCorrectionMultiplePrecise(std::uint16_t code, const kdt::ChaineN& texte) {
  if (texte.EstVide()) return CM_Invalide;
  if (code == CM_PaireEspaceRequise) return CodePaire(texte[0]);
  if (code == CM_PonctEspaceRequise || code == CM_PonctEspaceRequiseADroite) {
    const std::uint16_t avant = CodePonctuation(texte);
    const std::uint16_t cote = code == CM_PonctEspaceRequiseADroite ? 1 : 0;
    return avant == CM_Invalide ? std::uint16_t{CM_Invalide} : static_cast<std::uint16_t>(avant + cote);
  }
  return code;
}

namespace {
ResAnalyseFR::NomCodeMessagePourType nomCodeMessage = nullptr;
}  // namespace

void ResAnalyseFR::InstalleNomCodeMessage(NomCodeMessagePourType nom) { nomCodeMessage = nom; }

void ResAnalyseFR::PreciseCodeCorrectionMultiple(ErreurAffichee* erreur, const kdt::ChaineN& texte) {
  if (erreur) erreur->codeCorrectionMultiple = CodeCorrectionMultiplePrecise(erreur->codeCorrectionMultiple, texte);
}

bool ResAnalyseFR::LisBooleen(IdReglage id) const {
  const ReglagesMonolingues* reglages = contexte_ ? contexte_->DonneReglagesLangue(1) : nullptr;
  const Reglage* r = reglages ? reglages->DonneReglage(id) : nullptr;
  return r && r->ValeurBooleen();
}

bool ResAnalyseFR::RemplaceApostrophesDroites() const { return LisBooleen(IdReglage(2, 8, 2)); }
bool ResAnalyseFR::SignaleAmbiguites() const { return LisBooleen(IdReglage(2, 0, 3)); }
bool ResAnalyseFR::SignaleRuptures() const { return LisBooleen(IdReglage(2, 0, 2)); }

namespace {

// A reading of the verb-form confusion pass: made in place of the typed
// form, marked, with the code of the confusion it stands for (not the typed
// form's own agreement ending read on an invariable participle).
bool EstPropositionDeConfusion(const Mot* m) {
  return m->EstOrigine1() && m->EstDrapeau25() && m->DonnePrecisionOrigine() != 0 &&
         m->DonnePrecisionOrigine() != kPrecisionParticipeInvariableAccorde;
}

// A participle proposed for a typed infinitive is sure as the epithet right
// after a noun that is the subject before its verb, or the object of a verb
// no infinitive follows («Le colis envoyer hier est arrivé.», «Voici le
// rapport demander.»), the complement of a noun or the attribute of a copula:
// no infinitive stands there. Whether every proposal
// of the tree below `lien`'s node is sure.
// The participle right after its noun, or after the noun's own adjectives and
// complements in «de» («du savon noir dilué», «le nombre de cases indiqué»).
bool ParticipeSuitSonNom(const SArbre* tete, const SArbre* participe) {
  int fin = tete->mot->DonneFin();
  for (bool avance = true; avance && fin < participe->DonneDebut();) {
    avance = false;
    for (int i = 0; i < tete->nbLiens && tete->liens; ++i) {
      const LienArbre& l = tete->liens[i];
      if (l.dependant == participe || !l.dependant || l.dependant->DonneDebut() != fin) continue;
      if (l.relation != 150 && !(l.relation == 92 && l.dependant->DonneDependantGauche(249))) continue;
      fin = l.dependant->DonneFin();
      avance = true;
    }
  }
  return fin == participe->DonneDebut();
}

bool PropositionsToutesSures(Maman* lien, int profondeur) {
  const SArbre* n = lien->noeud;
  if (!n || profondeur > kMaxPositionsAnalyse) return true;
  for (int i = 0; i < n->nbLiens && n->liens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    Maman fille{lien, l.dependant, l.relation, l.indicateurs, 0};
    if (!PropositionsToutesSures(&fille, profondeur + 1)) return false;
  }
  if (!n->mot || !EstPropositionDeConfusion(n->mot)) return true;
  if (!n->mot->EstParticipePourInfinitifTape()) return false;
  const Maman* nom = lien->mere;
  const SArbre* tete = nom ? nom->noeud : nullptr;
  if (lien->relation != 150 || !n->mot->EstCategorie(208) || !tete || !tete->mot || tete->EstCoordination() ||
      !ParticipeSuitSonNom(tete, n) || !nom->mere || !nom->mere->noeud || !nom->mere->noeud->mot)
    return false;
  // Heuristic of ours: nor after a noun that completes another noun through
  // a preposition («Versez la pâte dans un moule beurrer.»).
  if (nom->relation == 92 && nom->noeud->DonneDependantGauche(244)) return true;
  // Heuristic of ours: nor after the noun of a verb's complement through a
  // preposition when the participle, with its own complements, closes that
  // group and the verb's clause, a punctuation mark or nothing after it
  // («Nettoyez avec du savon noir diluer dans l'eau.», «Il donne sur un
  // balcon exposer plein sud.»); an infinitive of purpose has the verb's
  // object or the noun's complement after it («On se retrouve chez moi
  // regarder le match.»), or follows any complement of a verb of motion
  // («Il est allé au marché acheter du pain.»).
  if (nom->relation == 62 && nom->noeud->DonneDependantGauche(244)) {
    const SArbre* v = nom->mere->noeud;
    if (v->mot->ATrait(2658) || nom->noeud->DonneFin() != n->DonneFin()) return false;
    for (int i = 0; i < v->nbLiens && v->liens; ++i) {
      const SArbre* d = v->liens[i].dependant;
      if (d && d->DonneDebut() == n->DonneFin() && !(d->mot && (d->mot->EstCategorie(180) || d->mot->EstCategorie(184))))
        return false;
    }
    return true;
  }
  // Heuristic of ours: nor after the noun attribute of a copula, which no
  // infinitive follows («C'est un problème très compliquer.»).
  if (nom->relation == 50) return true;
  const SArbre* verbe = nom->mere->noeud;
  if (nom->relation == 295) return tete->DonneFin() <= verbe->mot->DonneDebut();
  // Heuristic of ours: nor in a participle clause before its verb, the
  // participle closing the group before its comma («Une fois le travail
  // terminer, nous irons au cinéma.»).
  if (nom->relation == 62) {
    const SArbre* virgule = nom->noeud->DonneDependantDroite(321);
    return tete->DonneFin() <= verbe->mot->DonneDebut() && virgule && virgule->DonneDebut() == n->DonneFin();
  }
  return nom->relation == 81 && !PrendObjetPuisInfinitif(verbe, tete);
}

// A token that is one hyphen or dash; a token that ends with a letter or a digit.
bool EstJetonTiret(const PhraseImpl& phrase, int jeton) {
  const kdt::ChaineN t = phrase.DonneChaineOrigAnalyse(jeton, jeton + 1);
  return t.Longueur() == 1 && ClassesCar::EstTiretOuTDU(t[0]);
}

bool EstJetonMot(const PhraseImpl& phrase, int jeton) {
  const kdt::ChaineN t = phrase.DonneChaineOrigAnalyse(jeton, jeton + 1);
  return !t.EstVide() &&
         (kdt::UniCaractere::EstLettre(t[t.Longueur() - 1]) || kdt::UniCaractere::EstChiffre(t[t.Longueur() - 1]));
}

// The first token of the hyphenated word whose part after the hyphen at token
// `tiret` is unknown («git-buildpackage», «non-DD»): the parts written before
// it without blanks, back to the first one; the hyphen itself when a blank
// sets it apart from the word before («netstat -tupan»).
int DebutMotAvecTiret(const PhraseImpl& phrase, int tiret) {
  int debut = tiret;
  while (debut > 0 && phrase.DonneNbBlancsOrig(debut - 1) == 0 && EstJetonMot(phrase, debut - 1)) {
    debut -= 1;
    if (debut == 0 || phrase.DonneNbBlancsOrig(debut - 1) != 0 || !EstJetonTiret(phrase, debut - 1)) break;
    debut -= 1;
  }
  return debut;
}

// The end (token after the last) of the hyphenated word whose part ends
// before token `fin`: the parts joined after it by hyphens without blanks
// («x-window-manager»).
int FinMotAvecTiret(const PhraseImpl& phrase, int fin) {
  while (fin > 0 && fin + 1 < phrase.NbJetons() && phrase.DonneNbBlancsOrig(fin - 1) == 0 &&
         EstJetonTiret(phrase, fin) && phrase.DonneNbBlancsOrig(fin) == 0 && EstJetonMot(phrase, fin + 1))
    fin += 2;
  return fin;
}

// The corrected text of tokens [debut, fin) when a correction action changed
// a word there (a contraction, an elision, a capital, spaces, a replacement
// text); else the null text. `mots` are the retained words in text order.
// An action elided the word (it was typed in full): it shows with its
// apostrophe and is welded to the next one (a euphonic form, «mon» for «ma»,
// is not).
bool EstEliseParCorrection(const Mot* m) {
  if (!m->EstDrapeauMorpho2() || m->EstDrapeauAccord2()) return false;
  const kdt::ChaineN t = m->DonneTexteAffiche(nullptr);
  const std::size_t n = t.Longueur();
  return n > 0 && (t[n - 1] == u'\u2019' || t[n - 1] == u'\'');
}

// An elided word typed with a blank for its apostrophe («l homme»): its
// reading drops the blank the text has after it.
bool EstEliseSansBlanc(const Mot* m, const PhraseImpl* phrase) {
  return phrase && m->EstDrapeauMorpho2() && m->EstDrapeauAccord2() && m->DonneDrapeauxMorpho30() == 0 &&
         m->DonneFin() > 0 && phrase->DonneNbBlancsOrig(m->DonneFin() - 1) > 0;
}

// An elided word typed glued to the next one that a correction wrote out in
// full, with a blank after it («C'a» → «Ça a»).
bool EstDeselideParCorrection(const Mot* m, const PhraseImpl* phrase) {
  const kdt::ChaineN& t = m->DonneChaineTexte();
  const kdt::ChaineN& f = m->DonneChaine();
  const std::size_t n = t.Longueur(), k = f.Longueur();
  return n > 0 && k > 0 && (t[n - 1] == u'\u2019' || t[n - 1] == u'\'') && f[k - 1] != u'\u2019' && f[k - 1] != u'\'' &&
         phrase && m->DonneFin() > 0 && phrase->DonneNbBlancsOrig(m->DonneFin() - 1) == 0 &&
         m->DonneDrapeauxMorpho30() > 0;
}

// The end of a finding's span [debut, fin) whose last word a correction
// elided, or wrote out in full after a glued elision: the next word's end,
// so that the suggestion welds them or shows the blank («Si il» → «S’il»,
// «le arbre» → «l’arbre», «C'a» → «Ça a»).
int FinAvecElision(const std::vector<Mot*>& mots, int debut, int fin, const PhraseImpl* phrase) {
  for (std::size_t i = 0; i + 1 < mots.size(); ++i) {
    const Mot* m = mots[i];
    if (m->DonneFin() != fin || m->DonneDebut() < debut ||
        !(EstEliseParCorrection(m) || EstEliseSansBlanc(m, phrase) || EstDeselideParCorrection(m, phrase)))
      continue;
    for (std::size_t j = i + 1; j < mots.size(); ++j)
      if (mots[j]->DonneDebut() >= fin && !mots[j]->EstDrapeauMorpho1()) return mots[j]->DonneFin();
    break;
  }
  return fin;
}

// The blanks after the word differ from those typed (a spacing correction).
bool ABlancsCorriges(const Mot* m) {
  return m->DonneDrapeauxMorpho30() != m->DonneNbBlancsApresOrig() ||
         m->DonneTypeEspaceApres() != m->DonneTypeEspaceApresAccord();
}

// A spacing finding over [debut, fin) takes in the blank its correction
// changed: the word before it when that word's blanks were corrected, the
// word after it when its own last word's were, so that its suggestion shows
// the corrected blank («démarrage .» → «démarrage.»).
void EtendsAuxBlancsCorriges(const std::vector<Mot*>& mots, int* debut, int* fin) {
  const int d = *debut, f = *fin;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    const Mot* m = mots[i];
    if (m->EstDrapeauMorpho1() || !ABlancsCorriges(m)) continue;
    if (m->DonneFin() == d) *debut = std::min(*debut, m->DonneDebut());
    if (m->DonneFin() != f) continue;
    for (std::size_t j = i + 1; j < mots.size(); ++j)
      if (mots[j]->DonneDebut() >= f && !mots[j]->EstDrapeauMorpho1()) {
        *fin = std::max(*fin, mots[j]->DonneFin());
        break;
      }
  }
}

// The reading on the extra tokens of the typed token that `m` starts, right
// after `m`, whose form writes the whole token from its start («cest» read
// «c’» then «c’est»); null without one.
const Mot* LectureSoudeeApres(const std::vector<Mot*>& mots, const Mot& m, const PhraseImpl* phrase) {
  if (!phrase || !phrase->EstJetonExtra(m.DonneFin())) return nullptr;
  kdt::ChaineN forme = m.DonneChaine();
  forme.NormaliseApostrophe();
  for (const Mot* w : mots) {
    if (w->DonneDebut() != m.DonneFin()) continue;
    kdt::ChaineN f = w->DonneChaine();
    if (f.Longueur() > forme.Longueur() && f.NormaliseApostrophe().CommencePar(forme)) return w;
  }
  return nullptr;
}

// The reading's form differs from its typed text other than by the kind of
// apostrophe, by the case of a word typed in capitals (read «Il» for «IL»),
// or by the hyphen a correction put before it, which only the text of the
// span shows with the word before it («quatre vingts» → «quatre-vingts», not
// «-vingts»).
bool DiffereDuTexteTape(const Mot& m) {
  if (m.DonneChaine() == m.DonneChaineTexte()) return false;
  kdt::ChaineN forme = m.DonneChaine(), tape = m.DonneChaineTexte();
  if (chaineling::ASlmtDesMajuscules(tape) && chaineling::EgalSansCasse(forme, tape)) return false;
  if (m.EstDrapeauMorpho4()) forme = SansTraitDUnionAjoute(forme, tape);
  return forme.NormaliseApostrophe() != tape.NormaliseApostrophe();
}

// A text of two letters or more, all in capitals («IL», «QU'IL»).
bool EstEnCapitales(const kdt::ChaineN& t) {
  int lettres = 0;
  for (const char16_t c : t.U16()) lettres += kdt::UniCaractere::EstLettre(c) ? 1 : 0;
  return lettres >= 2 && chaineling::ASlmtDesMajuscules(t);
}

// The two texts differ by their blanks only (and the kind of apostrophe,
// which the shown form writes as the settings ask: ChaineN::NormaliseApostrophe,
// and the suspension points, read «…» when typed as three periods).
bool MemesSignesHorsBlancs(const kdt::ChaineN& a, const kdt::ChaineN& b) {
  const auto sansBlancs = [](const kdt::ChaineN& t) {
    std::u16string r;
    for (const char16_t c : t.U16())
      if (c == u'\u2026')
        r += u"...";
      else if (c != u' ' && c != u'\u00A0' && c != u'\u202F' && c != u'\u2009' && c != u'\t')
        r += kdt::UniCaractere::EstApostrophe(c) ? u'\u2019' : c;
    return r;
  };
  return sansBlancs(a) == sansBlancs(b);
}

// The proposed text keeps the three periods the writer typed for «…».
void GardePointsTapes(const kdt::ChaineN& tape, kdt::ChaineN& propose) {
  if (!tape.Contient(kdt::ChaineN("...")) || tape.Contient(kdt::ChaineN(u"\u2026"))) return;
  std::u16string t = propose.U16();
  for (std::size_t i = t.find(u'\u2026'); i != std::u16string::npos; i = t.find(u'\u2026', i + 3)) t.replace(i, 1, u"...");
  propose = kdt::ChaineN(std::move(t));
}

// A word that its sequence rule's action marks elided (the parse puts the
// typed elision mark back on every reading), before a word that begins with
// a vowel or h.
bool EstEliseDevant(const Mot& m, const Mot& suivant) {
  const std::span<const RegleSequenceMots> regles = ReglesSequencesMots();
  const int r = m.DonneRegleSequence();
  if (r < 0 || static_cast<std::size_t>(r) >= regles.size() ||
      regles[static_cast<std::size_t>(r)].actions[0] != &MetsDrapeauMorpho2SansDrapeaux30)
    return false;
  const kdt::ChaineN& f = suivant.DonneChaine();
  return !f.EstVide() && kdt::UniCaractere::EstVoyelleOuH(f[0]);
}

// The blank a word's kind of space after it stands for: no-break, narrow no-break, or plain.
char16_t EspaceApres(const Mot& m) {
  const std::uint8_t sorte = m.DonneTypeEspaceApres();
  return sorte == 1 ? u'\u00A0' : sorte == 2 ? u'\u202F' : u' ';
}

// An imperative typed with the euphonic «s» it keeps («Vas y» → «Vas-y»): its
// form, the dictionary's, lacks the letter without being another finding's correction.
bool GardeSEuphoniqueTape(const Mot& m) {
  const auto* v = dynamic_cast<const Mot_Verbe*>(&m);
  return v && m.DonneModes() == 8 && m.EstDrapeauMorpho2() && m.EstDrapeauAccord2() &&
         rdico::ChainesEgales(v->DonneFormeImperatifSelonS(m.DonneChaine(), true), m.DonneChaineTexte(), 4);
}

// A typed elision written out in full by the finding that changed the next
// word too («c'» of «c'est pas» → «ce n'est pas»), on the span's last word:
// the span leaves out the word it welds to, so it keeps the elision («c'» →
// «C'», not «Ce»).
bool GardeElisionTapee(const Mot& m, const Mot* suivant, int fin) {
  const kdt::ChaineN& t = m.DonneChaineTexte();
  return m.DonneFin() == fin && suivant && suivant->ATexteAfficheChange() && m.EstDrapeauAccord2() &&
         !m.EstDrapeauMorpho2() && !t.EstVide() && kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1]);
}

// The text a span's first word shows: a span that starts at the word's typed
// hyphen, which is a token of the word's, shows it when it stays («Dis-le lui»
// → «-le-lui», not «le-lui»).
kdt::ChaineN AvecTraitDUnionTape(const Mot& m, int debut, kdt::ChaineN partie) {
  if (m.EstDrapeauMorpho4() && m.EstDrapeauAccord4() && m.DonneDebut() == debut && !partie.EstVide() &&
      partie[0] != u'-')
    return kdt::ChaineN(u"-") + partie;
  return partie;
}

kdt::ChaineN TexteCorrige(const std::vector<Mot*>& mots, int debut, int fin) {
  bool change = false;
  for (const Mot* m : mots) change |= m->DonneDebut() >= debut && m->DonneFin() <= fin && m->ATexteAfficheChange();
  if (!change) return kdt::ChaineN(static_cast<const char16_t*>(nullptr));
  kdt::ChaineN texte(u"");
  const Mot* precedent = nullptr;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    const Mot* m = mots[i];
    if (m->DonneDebut() < debut || m->DonneFin() > fin) continue;
    const Mot* suivant = i + 1 < mots.size() ? mots[i + 1] : nullptr;
    kdt::ChaineN partie = m->DonneTexteAffiche(suivant);
    if (!partie.EstVide() && GardeElisionTapee(*m, suivant, fin)) {
      const bool capitale = kdt::UniCaractere::EstMajuscule(partie[0]);
      partie = m->DonneChaineTexte();
      if (capitale)
        partie.MajusculisePremiereLettre();
      else
        partie = partie.SousChaine(0, 1).Minusculise() + partie.SousChaine(1);
    }
    if (partie.EstVide()) {
      // A word shown through the one before it: the blanks after it are the next word's.
      if (precedent && m->EstDrapeauMorpho1()) precedent = m;
      continue;
    }
    // A word that another finding corrected shows its corrected form («se sont» → «s’est»);
    // a contraction shown with the next word is not one («,des» read «de» «les» → «, des»).
    const bool contracte = suivant && suivant->EstDrapeauMorpho1() && suivant->DonneTexteAffiche(nullptr).EstVide();
    if (partie == m->DonneChaineTexte() && !contracte && !m->DonneChaine().EstVide() &&
        !rdico::ChainesEgales(m->DonneChaine(), m->DonneChaineTexte(), 4) && !GardeSEuphoniqueTape(*m)) {
      const bool capitale = kdt::UniCaractere::EstMajuscule(partie[0]);
      partie = m->DonneChaine();
      if (capitale) partie.MajusculisePremiereLettre();
    }
    // The span's first word shows no hyphen a correction put before it («vingt deux» → «vingt-deux»
    // inside «quatre vingt deux»): the word before it is outside the span.
    if (!precedent && m->EstDrapeauMorpho4()) partie = SansTraitDUnionAjoute(partie, m->DonneChaineTexte());
    if (!precedent) partie = AvecTraitDUnionTape(*m, debut, std::move(partie));
    if (precedent) {
      const char16_t espace = EspaceApres(*precedent);
      const bool euphonique = ATEuphoniqueAjoute(*precedent);
      int blancs = EstEliseParCorrection(precedent) || euphonique ? 0 : precedent->DonneDrapeauxMorpho30();
      // A word of the same typed token shown apart («au» → «à la»): one blank.
      if (const PhraseImpl* p = m->DonnePhrase(); blancs == 0 && p && p->EstJetonExtra(m->DonneDebut())) blancs = 1;
      for (int b = 0; b < blancs; ++b) texte.AjouteFin(espace);
      // A hyphen the correction put before the word, with no blank left («Donne moi» → «Donne-moi»).
      if (blancs == 0 && (m->EstDrapeauMorpho4() || euphonique) && partie[0] != u'-' && !texte.EstVide() &&
          texte[texte.Longueur() - 1] != u'-')
        texte.AjouteFin(u'-');
    }
    texte += partie;
    precedent = m;
  }
  return texte;
}

// The next sentence glued to the span's end, the sentence's last token («tard ?Il»), or the word glued to a
// segment's last sign inside the sentence when the span is that sign alone («viens ;je»): its first token goes
// after the typed text and after the blanks the correction put on the last word, so that the suggestion reads
// «? Il», «; je».
void AjouteSuiteCollee(const std::vector<Mot*>& mots, int debut, int fin, const PhraseImpl& phrase,
                       kdt::ChaineN& tape, kdt::ChaineN& corrige) {
  kdt::ChaineN dedans;
  if (fin < phrase.NbJetons() && fin - debut == 1)
    if (const int g = phrase.DonneFinMotColleApresSigne(fin); g > fin) dedans = phrase.DonneChaineOrigAnalyse(fin, g);
  const kdt::ChaineN& suite = fin < phrase.NbJetons() ? dedans : phrase.DonneMotColleApres();
  if (suite.EstVide()) return;
  const Mot* dernier = nullptr;
  for (const Mot* m : mots)
    if (m->DonneFin() == fin && !m->DonneTexteAffiche(nullptr).EstVide()) dernier = m;
  if (!dernier || dernier->DonneDrapeauxMorpho30() == 0) return;
  const char16_t espace = EspaceApres(*dernier);
  for (int b = 0; b < dernier->DonneDrapeauxMorpho30(); ++b) corrige.AjouteFin(espace);
  corrige += suite;
  tape += suite;
}

}  // namespace

ErrInfoImpl* ResAnalyseFR::CreeErreurDeDetection(const char* nom, OccurrenceDetection& occurrence,
                                                 const TypeSuggestion& suggestionDeLecture, bool imposee,
                                                 bool capitales) {
  const ServicesDetections& services = DonneServicesDetections();
  if (!services.creeErreur) return nullptr;
  const ResultatMessage& m = occurrence.CalculeMessage(nullptr, true);
  if (m.EstVide() || m.typeErreur == 0) return nullptr;
  if (!tasErreurs_) tasErreurs_ = Cree<Tas>(4096, 4096);
  TypeSuggestion suggestion =
      m.suggestion.EstVide() || (imposee && !suggestionDeLecture.texte.EstVide()) ? suggestionDeLecture : m.suggestion;
  if (capitales) suggestion.texte.Majusculise();
  const IdPrisme prisme = m.prisme == IdPrisme(ePrismeFR::SansPrisme) ? IdPrisme{} : m.prisme;
  const auto numero = NumeroDuNom(nom);
  return services.creeErreur(tasErreurs_, m.typeErreur, static_cast<std::uint16_t>(m.niveau),
                             RemplaceRenvoisParMots(m.texte, m.motsReferences), m.article, std::move(suggestion),
                             prisme, m.reglage, AttributsGen{}, nullptr, m.alertePerso, numero, nom);
}

ErrInfoImpl* ResAnalyseFR::CreeErreurDeMessage(const ResultatMessage& m, TypeSuggestion suggestion,
                                               const kdt::ChaineN& texte, bool capitales) {
  if (capitales) suggestion.texte.Majusculise();
  const ServicesDetections& services = DonneServicesDetections();
  const IdPrisme prisme = m.prisme == IdPrisme(ePrismeFR::SansPrisme) ? IdPrisme{} : m.prisme;
  kdt::ChaineN explication = RemplaceRenvoisParMots(m.texte, m.motsReferences);
  const auto niveau = static_cast<std::uint16_t>(m.niveau);
  if (services.creeErreur) {
    if (!tasErreurs_) tasErreurs_ = Cree<Tas>(4096, 4096);
    const char* nom = nomCodeMessage ? nomCodeMessage(m.typeErreur, texte) : nullptr;
    if (ErrInfoImpl* e = services.creeErreur(tasErreurs_, m.typeErreur, niveau, explication, m.article, suggestion,
                                             prisme, m.reglage, AttributsGen{}, nullptr, m.alertePerso, 0, nom))
      return e;
  }
  return Cree<ErrInfoImpl>(nullptr, m.typeErreur, niveau, std::move(explication), IdArticle{1, m.article}, 0,
                           std::move(suggestion), prisme, m.reglage, AttributsGen{}, kdt::ChaineN(""), kdt::ChaineN(""),
                           kdt::ChaineN(""), m.alertePerso, 0);
}

namespace {

// The framework's capital tests, on one UTF-16 unit.
bool EstMajusculeAccentuee(char16_t c) {
  return kdt::UniCaractere::EstMajuscule(c) && kdt::UniCaractere::SansAccent(c) != c;
}
char16_t DonneMinSansAccent(char16_t c) { return kdt::UniCaractere::Minuscule(kdt::UniCaractere::SansAccent(c)); }

// Spacing error types: their correction is a changed blank (class bytes 2 and 3).
bool EstTypeEspacement(std::uint16_t type) {
  const ServicesDetections& s = DonneServicesDetections();
  const std::uint8_t sorte = s.sorteCorrectionDuType ? s.sorteCorrectionDuType(type) : 0;
  return sorte == 2 || sorte == 3;
}

}  // namespace

void ResAnalyseFR::CreeCorrection(ErreurAffichee& erreur, const OccurrenceDetection& occurrence, bool& besoinTexte,
                                  const Mot* dernierVisible, CorrEspacement& espacement) {
  const ErrInfoImpl* info = erreur.info;
  if ((occurrence.etat & EtatSansCorrection) || !info || info->EstAlerte()) return;
  const std::uint16_t type = info->DonneTypeErreur();
  if (erreur.correction && !EstTypeEspacement(type)) return;
  std::uint32_t attribut = 0;
  if (type == EB_LigatureOEObl) {
    attribut = 0x200;
  } else if (type == EB_LigatureAEObl) {
    attribut = 0x400;
  } else if (type == EB_ApostropheCourbe) {
    // The framework's apostrophe properties are not kept: any apostrophe of
    // the corrected word counts.
    const kdt::ChaineN corrige =
        occurrence.premierMot ? occurrence.premierMot->DonneTexteAffiche(nullptr) : kdt::ChaineN(u"");
    bool apostrophe = false;
    for (const char16_t c : corrige.U16()) apostrophe |= kdt::UniCaractere::EstApostrophe(c);
    attribut = apostrophe ? 0x100 : 0x102;
  } else {
    if (dernierVisible != occurrence.dernierMot) {
      besoinTexte = true;
      return;
    }
    const std::uint32_t e = occurrence.etat;
    attribut = (e & EtatEnleveVirgule)         ? 0x40
               : (e & EtatAjouteVirgule)       ? 0x80
               : (e & EtatAjoutePoint)         ? 0x2000
               : (e & EtatAjouteExclamation)   ? 0x4000
               : (e & EtatAjouteInterrogation) ? 0x8000
                                               : 0;
    if (!attribut) {
      besoinTexte = true;
      return;
    }
  }
  erreur.correction = Cree<CorrectionImpl>(attribut);
  const Mot* dernier = occurrence.dernierMot;
  if ((occurrence.etat & EtatEnleveVirgule) && dernier && dernier->DonneDrapeauxMorpho30() == 1 &&
      dernier->DonneDrapeauxAccord30() == 0) {
    erreur.correction->PrendsEspacesSuiv(1, 0);
    espacement.drapeaux |= 0x2;
  }
}

bool ResAnalyseFR::AdapteMajusculesNonAccentuees(kdt::ChaineN& texte, int premier, int fin) const {
  if (!phrase_ || texte.EstVide()) return false;
  const kdt::ChaineN original = phrase_->DonneChaineOrigAnalyse(premier, fin);
  for (const char16_t c : original.U16())
    if (EstMajusculeAccentuee(c)) return false;
  bool accentuee = false;
  for (const char16_t c : texte.U16()) {
    if (!EstMajusculeAccentuee(c)) continue;
    accentuee = true;
    bool trouvee = false;
    for (const char16_t o : original.U16())
      trouvee |= kdt::UniCaractere::EstMajuscule(o) && kdt::UniCaractere::Minuscule(o) == DonneMinSansAccent(c);
    if (!trouvee) return false;
  }
  if (!accentuee) return false;
  std::u16string adapte = texte.U16();
  for (char16_t& c : adapte)
    if (EstMajusculeAccentuee(c)) c = kdt::UniCaractere::Majuscule(DonneMinSansAccent(c));
  texte = kdt::ChaineN(std::move(adapte));
  return true;
}

GraPhrase* ResAnalyseFR::ConstruisGrapheDesMots(std::vector<Mot*> mots, bool secours,
                                                const std::vector<const Mot*>& refuses) {
  std::erase_if(mots, [](const Mot* m) { return !m; });
  std::stable_sort(mots.begin(), mots.end(),
                   [](const Mot* a, const Mot* b) { return a->DonneDebut() < b->DonneDebut(); });
  // Every word makes the corrected texts; a word contracted into the one
  // before it shows nothing of its own.
  const std::vector<Mot*> tous = mots;
  std::erase_if(mots, [](const Mot* m) { return m->EstDrapeauMorpho1(); });
  GraPhrase* g = Cree<GraPhrase>(debutSegment_, finSegment_);
  for (const Mot* m : mots) g->contientMotSpecial |= m->ATraitLexical43();
  // The findings of each word, with their token spans.
  // A finding is named by the registry, or (a tree detection whose message
  // was built when it was raised) carries that message.
  struct Trouvee {
    const char* nom;
    int debut, fin;
    const Mot* mot;
    OccurrenceDetection* occurrence;
    const ResultatMessage* message;
    bool soudee;  // the span takes in the next word, which a correction welds to it
    bool blancs;  // a spacing finding: its suggestion may change blanks only
    // The same finding's proposal over the extra tokens of the same typed
    // token («quelque» → «quel» + «que»): the suggestion writes both.
    const Mot* suite = nullptr;
  };
  std::vector<std::vector<Trouvee>> trouvees(mots.size());
  std::vector<std::pair<int, int>> composes;  // the token spans of unknown hyphenated words
  const ServicesDetections& services = DonneServicesDetections();
  // The findings of a word joined to its neighbour (contracted, superfluous)
  // go with the visible word before it, or the first one.
  std::size_t i = 0;
  for (Mot* w : tous) {
    while (i + 1 < mots.size() && mots[i + 1]->DonneDebut() <= w->DonneDebut() && mots[i] != w) ++i;
    if (mots.empty() || (secours && EstPropositionDeConfusion(w))) continue;
    if (std::find(refuses.begin(), refuses.end(), w) != refuses.end()) continue;
    // List 0: the lexical detections; list 1: those of the evaluated tree,
    // each kept once per span (the word checks may meet a pair again). Either
    // may hold a message written without a type (a usage alert).
    for (int liste = 0; liste < 2; ++liste)
      for (const auto& d : w->Detections(liste)) {
        if (!d) continue;
        const char* nom = NomDetectionLexicale(*d);
        const bool avecMessage = !nom && d->message.typeErreur != 0 && !d->message.texte.EstVide();
        if (!nom && !avecMessage) continue;
        const ResultatMessage& message = avecMessage ? d->message : d->CalculeMessage(nullptr, true);
        // A finding whose setting the user switched off is not shown.
        if (!EstActiveSelonReglagesLinguistiques(message.reglage, contexte_)) continue;
        // A tree finding gives way to a stronger message on the same word
        // (the confusion that already proposed the agreed participle).
        if (liste == 1 && w->EstNatureSupplantee(message.nature)) continue;
        int de = d->premierMot ? d->premierMot->DonneDebut() : w->DonneDebut();
        // An unknown word after a hyphen is told whole, from the first part
        // of its hyphenated word.
        int finCompose = 0;
        if (nom && phrase_ && (!d->premierMot || d->premierMot == w) && std::string_view(nom) == kOrthoMotInconnu &&
            de + 1 < w->DonneFin() && EstJetonTiret(*phrase_, de)) {
          de = DebutMotAvecTiret(*phrase_, de);
          finCompose = FinMotAvecTiret(*phrase_, w->DonneFin());
          composes.emplace_back(de, finCompose);
        }
        // A finding from the word over an extra token takes in its host, whose
        // text it shares («au école» → «à l’école»).
        if (phrase_ && phrase_->EstJetonExtra(de)) de = phrase_->DonneJetonHote(de);
        int finMot = std::max({d->dernierMot ? d->dernierMot->DonneFin() : w->DonneFin(), de + 1, finCompose});
        // A spacing finding of the tree, named or raised with its message,
        // takes in the blank its correction changed.
        bool blancs = false;
        if (liste == 1 && services.sorteCorrectionDuType) {
          const std::uint16_t type = message.typeErreur;
          const std::uint8_t sorte = services.sorteCorrectionDuType(type);
          blancs = sorte >= 2 && sorte <= 4;
          if (blancs) EtendsAuxBlancsCorriges(tous, &de, &finMot);
        }
        const int fe = FinAvecElision(tous, de, finMot, phrase_);
        // A finding that takes in the word before goes with that word.
        std::size_t k = i;
        while (k > 0 && mots[k]->DonneDebut() > de) --k;
        if (nom && phrase_) {
          int finHote = de + 1;
          while (finHote < phrase_->NbJetons() && phrase_->EstJetonExtra(finHote)) ++finHote;
          const auto memeJeton = std::find_if(trouvees[k].begin(), trouvees[k].end(), [&](const Trouvee& t) {
            return t.debut == de && t.mot != w && !t.suite && t.nom && std::string_view(t.nom) == nom &&
                   t.fin <= finHote && fe <= finHote && t.mot->DonneFin() <= w->DonneDebut();
          });
          if (finHote > de + 1 && memeJeton != trouvees[k].end()) {
            memeJeton->fin = std::max(memeJeton->fin, fe);
            memeJeton->suite = w;
            // The finding's last word is the proposal over the extra token («qu’» + «elle»).
            if (OccurrenceDetection* o = memeJeton->occurrence; o && o->dernierMot == o->premierMot) o->dernierMot = w;
            continue;
          }
          // A later group's proposal (flag 0x80) of the same row over the
          // next typed word joins the first group's finding that ends there
          // («lord de» → «lors de»).
          if (d->etat & 0x80) {
            Trouvee* premier = nullptr;
            for (std::size_t j = 0; j <= k && !premier; ++j)
              for (Trouvee& t : trouvees[j])
                if (t.fin == de && t.mot != w && !t.suite && t.nom && std::string_view(t.nom) == nom &&
                    t.occurrence && !(t.occurrence->etat & 0x80)) {
                  premier = &t;
                  break;
                }
            if (premier) {
              premier->fin = std::max(premier->fin, fe);
              premier->suite = w;
              continue;
            }
          }
        }
        const bool deja = std::any_of(trouvees[k].begin(), trouvees[k].end(), [&](const Trouvee& t) {
          if (t.debut != de || t.fin != fe) return false;
          if (nom) return t.nom && std::string_view(t.nom) == nom;
          return t.message && t.message->typeErreur == d->message.typeErreur && t.message->texte == d->message.texte;
        });
        if (!deja)
          trouvees[k].push_back({nom, de, fe, w, d.get(), avecMessage ? &d->message : nullptr, fe != finMot, blancs});
      }
  }
  // The unknown parts inside an unknown hyphenated word are told with it.
  for (const auto& compose : composes) {
    const int debutCompose = compose.first, finCompose = compose.second;
    for (auto& liste : trouvees)
      std::erase_if(liste, [&](const Trouvee& t) {
        return t.nom && std::string_view(t.nom) == kOrthoMotInconnu && t.debut >= debutCompose && t.fin <= finCompose &&
               (t.debut != debutCompose || t.fin != finCompose);
      });
  }
  // The words shown through the one before them (contracted), in order:
  // each group's end may move over them.
  std::vector<const Mot*> contractes;
  for (const Mot* w : tous)
    if (w->EstDrapeauMorpho1() && !w->ATraitLexical17() && !w->EstMotFixe(MotFixeZzsegment)) contractes.push_back(w);
  Affiche* vide = nullptr;
  for (std::size_t a = 0; a < mots.size();) {
    // The group grows over the next words while a finding of it reaches
    // them, or ends where the next word starts joined to its right, or one of
    // the next word's starts there joined to its left. The segment
    // placeholder stands alone.
    std::size_t b = a;
    int fin = mots[a]->DonneFin();
    for (const Trouvee& t : trouvees[a]) fin = std::max(fin, t.fin);
    const auto caractere = [this](const Mot* m) {
      return phrase_ ? phrase_->DebutJetonDansTexteOrigAnalyse(m->DonneDebut()) : -1;
    };
    const auto joint = [&](std::size_t k) {
      const Mot* suivant = mots[k + 1];
      if (mots[k]->EstMotFixe(MotFixeZzsegment) || suivant->EstMotFixe(MotFixeZzsegment)) return false;
      if (suivant->DonneDebut() < fin) return true;
      // Two words read from one typed token start at the same character.
      if (phrase_ && caractere(suivant) == caractere(mots[a])) return true;
      for (std::size_t j = a; j <= k; ++j)
        for (const Trouvee& t : trouvees[j])
          if (t.fin == fin && (t.occurrence->etat & EtatJointADroite)) return true;
      for (const Trouvee& t : trouvees[k + 1])
        if (t.debut == fin && (t.occurrence->etat & EtatJointAGauche)) return true;
      return false;
    };
    while (b + 1 < mots.size() && joint(b)) {
      ++b;
      fin = std::max(fin, mots[b]->DonneFin());
      for (const Trouvee& t : trouvees[b]) fin = std::max(fin, t.fin);
    }
    // A word shown through the one before it belongs to that word's group,
    // unless it is joined to its right.
    for (const Mot* w : contractes)
      if (w->DonneDebut() == fin) fin = w->DonneFin();
    const int debut = mots[a]->DonneDebut();
    // The group's findings by their first token, those joined to their left
    // first at the same token.
    std::vector<const Trouvee*> duGroupe;
    for (std::size_t k = a; k <= b; ++k)
      for (const Trouvee& t : trouvees[k]) duGroupe.push_back(&t);
    std::stable_sort(duGroupe.begin(), duGroupe.end(), [](const Trouvee* x, const Trouvee* y) {
      const bool gx = x->occurrence->etat & EtatJointAGauche, gy = y->occurrence->etat & EtatJointAGauche;
      return x->debut != y->debut ? x->debut < y->debut : gx && !gy;
    });
    std::vector<ErreurAffichee*> erreurs;
    std::vector<const Mot*> lecturesProposees;  // by error: the corrected reading it proposes, or null
    bool besoinTexte = false;
    CorrEspacement espacement;
    for (const Trouvee* trouvee : duGroupe) {
      const Trouvee& t = *trouvee;
      auto* e = Cree<ErreurAffichee>();
      // A reading corrected from its typed text suggests its own form (a
      // typographic apostrophe alone is no correction: «qu'» → «Qu’»).
      TypeSuggestion suggestion;
      // Not for a span that starts at an earlier typed word («Va t-en» → «Va-t’», not «t’»).
      const bool motEnTete = t.mot->DonneDebut() <= t.debut || !phrase_ ||
                             phrase_->DebutJetonDansTexteOrigAnalyse(t.mot->DonneDebut()) ==
                                 phrase_->DebutJetonDansTexteOrigAnalyse(t.debut);
      // A proposed «à» contracted with the article after it suggests the
      // contraction the correction makes («a le» → «au»), below.
      const bool contracte = t.mot->EstDrapeauMorpho0() && t.fin > t.mot->DonneFin();
      if (motEnTete && DiffereDuTexteTape(*t.mot) && !contracte) {
        suggestion.texte = t.mot->DonneChaine();
        // A reading that the rest of its typed token completes suggests the
        // whole token, with the capital the word shows («cest» → «C’est»).
        if (const Mot* soudee = LectureSoudeeApres(tous, *t.mot, phrase_)) suggestion.texte = soudee->DonneChaine();
        const kdt::ChaineN affiche = t.mot->DonneTexteAffiche(nullptr);
        if (!affiche.EstVide() && !suggestion.texte.EstVide() && kdt::UniCaractere::EstMajuscule(affiche[0]))
          suggestion.texte.MajusculisePremiereLettre();
        // Elided by a correction and welded to the next word: «s’est» read as «ce» → «c’est».
        if (t.soudee && t.mot->EstDrapeauMorpho2() && !t.mot->EstDrapeauAccord2() && phrase_)
          suggestion.texte = FormeElidee(suggestion.texte) + phrase_->DonneChaineOrigAnalyse(t.mot->DonneFin(), t.fin);
        suggestion.texte = AvecTraitDUnionTape(*t.mot, t.debut, std::move(suggestion.texte));
      }
      if (t.suite) {
        // The first word elided before the second («quelle» → «qu’elle»), else a blank between them.
        const kdt::ChaineN premier = t.mot->DonneChaine();
        suggestion.texte = EstEliseDevant(*t.mot, *t.suite) ? FormeElidee(premier) + t.suite->DonneChaine()
                                                            : premier + kdt::ChaineN(u" ") + t.suite->DonneChaine();
      }
      // «l homme» → «l’homme»: the elided form welded to the words after it,
      // as the tree corrected them («l ecole» → «l’école»).
      if (t.soudee && EstEliseSansBlanc(t.mot, phrase_)) {
        const auto seul = std::find_if(tous.begin(), tous.end(), [&](const Mot* w) {
          return w->DonneDebut() == t.mot->DonneFin() && w->DonneFin() == t.fin;
        });
        suggestion.texte += seul != tous.end() && DiffereDuTexteTape(**seul)
                                ? (*seul)->DonneChaine()
                                : phrase_->DonneChaineOrigAnalyse(t.mot->DonneFin(), t.fin);
      }
      // «C'a» → «Ça a»: the full form, a blank, the words after it.
      if (t.soudee && !suggestion.texte.EstVide() && EstDeselideParCorrection(t.mot, phrase_))
        suggestion.texte += kdt::ChaineN(u" ") + phrase_->DonneChaineOrigAnalyse(t.mot->DonneFin(), t.fin);
      // Else the text the finding's correction action made, when it differs from the typed one.
      if (const kdt::ChaineN corrige = TexteCorrige(tous, t.debut, t.fin);
          suggestion.texte.EstVide() && !corrige.EstNulle() && phrase_) {
        kdt::ChaineN tape = phrase_->DonneChaineOrigAnalyse(t.debut, t.fin);
        kdt::ChaineN propose = corrige;
        AjouteSuiteCollee(tous, t.debut, t.fin, *phrase_, tape, propose);
        if (t.blancs) GardePointsTapes(tape, propose);
        if (propose != tape && (!t.blancs || MemesSignesHorsBlancs(propose, tape))) suggestion.texte = propose;
      }
      // Else the text the stage that raised the finding suggests («A t-il» → «A-t», «Va-s-y» → «Vas»).
      if (suggestion.texte.EstVide() && t.occurrence && (t.occurrence->etat & EtatSuggestionDonnee))
        suggestion.texte = t.occurrence->texteCorrection;
      // Words typed in capitals are corrected in capitals («IL» → «ILS», «QUEL»
      // → «QUELLE»); a word the lexicon writes as typed (a sigle) is not.
      // A word of one letter counts in a sentence all in capitals («IL A PARTI»).
      bool capitales = false;
      if (phrase_ && !(t.mot->DonneChaine() == t.mot->DonneChaineTexte())) {
        const kdt::ChaineN tape = phrase_->DonneChaineOrigAnalyse(t.debut, t.fin);
        capitales = chaineling::ASlmtDesMajuscules(tape) &&
                    (EstEnCapitales(tape) || EstEnCapitales(phrase_->DonneChaineOrigAnalyse(debutSegment_, finSegment_)));
      }
      if (t.message) {
        const ResultatMessage& m = *t.message;
        e->info = CreeErreurDeMessage(
            m,
            m.suggestion.EstVide() || (t.soudee && !suggestion.texte.EstVide()) ? std::move(suggestion) : m.suggestion,
            t.mot->DonneChaineTexte(), capitales);
      } else {
        e->info = CreeErreurDeDetection(t.nom, *t.occurrence, suggestion, t.soudee || t.suite, capitales);
        if (!e->info) {
          if (capitales) suggestion.texte.Majusculise();
          e->info = Cree<ErrInfoNommee>(t.nom, std::move(suggestion));
        }
      }
      e->EtendsSuggestion(t.debut, t.fin, debut, fin, phrase_, nullptr);
      // A corrected reading proposes its form for each finding it carries
      // («n’y» for «ni»: the confusion, and the missing «ne» of the same
      // reading): over the same tokens, of the same level and with the same
      // suggestion, one finding tells it. An alert beside an error says
      // something else («“»: a wrong kind of quotation mark, and no twin).
      const Mot* proposee = DiffereDuTexteTape(*t.mot) ? t.mot : nullptr;
      bool redite = false;
      for (std::size_t k = 0; proposee && !redite && k < erreurs.size(); ++k) {
        const ErreurAffichee* x = erreurs[k];
        redite = lecturesProposees[k] == proposee && x->debut == e->debut && x->fin == e->fin && x->info && e->info &&
                 x->info->DonneNiveau() == e->info->DonneNiveau() &&
                 x->info->DonneSuggestion() == e->info->DonneSuggestion();
      }
      if (redite) continue;
      if (!(t.occurrence->etat & EtatHorsGroupe)) CreeCorrection(*e, *t.occurrence, besoinTexte, mots[b], espacement);
      erreurs.push_back(e);
      lecturesProposees.push_back(proposee);
    }
    Affiche* affiche;
    if (erreurs.empty()) {
      affiche = Cree<Affiche>();
    } else {
      auto* ae = Cree<AfficheErr>();
      ae->MetsErreurs(std::move(erreurs));
      affiche = ae;
      // A correction that only the group's corrected text gives, when one of
      // its words was replaced.
      if (besoinTexte) {
        besoinTexte = false;
        for (std::size_t k = a; k <= b; ++k) {
          const Mot* m = mots[k];
          besoinTexte |= m->EstDrapeau3() || m->ATraitLexical27() || !m->DonneRemplacement().EstVide();
        }
      }
      if (besoinTexte && phrase_) {
        kdt::ChaineN texte = TexteCorrige(tous, debut, fin);
        if (texte.EstNulle()) texte = phrase_->DonneChaineOrigAnalyse(debut, fin);
        const bool majuscules = LisBooleen(IdReglage(2, 5, 11)) && AdapteMajusculesNonAccentuees(texte, debut, fin);
        ConstruisCorrection(ae, texte, debut, fin, espacement, 1, majuscules);
      }
      ae->InhibeCorrectionsSiCorrPersoManuelle();
    }
    tetesGroupes_.push_back({g, affiche, mots[a]});
    for (int j = debut; j < fin; ++j)
      if (!g->DonneAffiche(j)) g->MetsAffiche(j, affiche);
    a = b + 1;
  }
  for (int j = debutSegment_; j < finSegment_; ++j)
    if (!g->DonneAffiche(j)) g->MetsAffiche(j, vide ? vide : (vide = Cree<Affiche>()));
  return g;
}
