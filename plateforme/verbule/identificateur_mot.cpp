#include "verbule/identificateur_mot.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kEntete = "idmot:";
constexpr std::size_t kNbChamps = 12;

// Percent-encodes what would break the fields: '%', ';', ',' and every byte
// outside printable ASCII.
std::string Echappe(const kdt::ChaineN& texte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : texte.PreteUTF8()) {
    if (c < 0x21 || c > 0x7E || c == '%' || c == ';' || c == ',') {
      s += '%';
      s += kHex[c >> 4];
      s += kHex[c & 15];
    } else {
      s += static_cast<char>(c);
    }
  }
  return s;
}

int ValeurHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Desechappe(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const int a = s[i] == '%' && i + 2 < s.size() ? ValeurHex(s[i + 1]) : -1;
    const int b = a >= 0 ? ValeurHex(s[i + 2]) : -1;
    if (b >= 0) {
      r += static_cast<char>(a * 16 + b);
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

bool LisEntier(std::string_view s, int& valeur) {
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  return erreur == std::errc() && fin == s.data() + s.size();
}

}  // namespace

IdentificateurMotUniversel::IdentificateurMotUniversel(int langue, kdt::ChaineN identDico, int noMot, int categorie,
                                                       kdt::ChaineN texteCategorie, kdt::ChaineN graphie,
                                                       kdt::ChaineN prefixe, kdt::ChaineN suffixe,
                                                       kdt::ChaineN texteLocution, int type, int noMotParent,
                                                       std::vector<std::uint8_t> flexions)
    : langue_(langue),
      identDico_(std::move(identDico)),
      noMot_(noMot),
      categorie_(categorie),
      texteCategorie_(std::move(texteCategorie)),
      graphie_(std::move(graphie)),
      prefixe_(std::move(prefixe)),
      suffixe_(std::move(suffixe)),
      texteLocution_(std::move(texteLocution)),
      type_(type),
      noMotParent_(noMotParent),
      flexions_(std::move(flexions)) {}

kdt::ChaineN IdentificateurMotUniversel::FragmentEncoday() const {
  std::string flexions;
  for (std::uint8_t f : flexions_) flexions += (flexions.empty() ? "" : ",") + std::to_string(f);
  std::string s(kEntete);
  for (const std::string& champ :
       {std::to_string(langue_), Echappe(identDico_), std::to_string(noMot_), std::to_string(categorie_),
        Echappe(texteCategorie_), Echappe(graphie_), Echappe(prefixe_), Echappe(suffixe_), Echappe(texteLocution_),
        std::to_string(type_), std::to_string(noMotParent_), flexions})
    s += champ + ";";
  s.pop_back();
  return kdt::ChaineN(s);
}

std::optional<IdentificateurMotUniversel> IdentificateurMotUniversel::DecodeFragment(const kdt::ChaineN& fragment) {
  const std::string s = fragment.PreteUTF8();
  if (s.rfind(kEntete, 0) != 0) return std::nullopt;
  std::vector<std::string_view> champs;
  std::string_view reste = std::string_view(s).substr(kEntete.size());
  for (std::size_t p; (p = reste.find(';')) != std::string_view::npos; reste.remove_prefix(p + 1))
    champs.push_back(reste.substr(0, p));
  champs.push_back(reste);
  if (champs.size() != kNbChamps) return std::nullopt;
  IdentificateurMotUniversel id;
  if (!LisEntier(champs[0], id.langue_) || !LisEntier(champs[2], id.noMot_) || !LisEntier(champs[3], id.categorie_) ||
      !LisEntier(champs[9], id.type_) || !LisEntier(champs[10], id.noMotParent_))
    return std::nullopt;
  kdt::ChaineN* textes[] = {nullptr,      &id.identDico_, nullptr,      nullptr,           &id.texteCategorie_,
                            &id.graphie_, &id.prefixe_,   &id.suffixe_, &id.texteLocution_};
  for (std::size_t i = 0; i < std::size(textes); ++i)
    if (textes[i]) *textes[i] = kdt::ChaineN::DepuisUTF8(Desechappe(champs[i]));
  for (std::string_view f = champs[11]; !f.empty();) {
    const std::size_t p = f.find(',');
    int n = 0;
    if (!LisEntier(f.substr(0, p), n) || n < 0 || n > 255) return std::nullopt;
    id.flexions_.push_back(static_cast<std::uint8_t>(n));
    if (p == std::string_view::npos) break;
    f.remove_prefix(p + 1);
  }
  return id;
}

kdt::ChaineN DonneChaineDesechappeePourcent(const kdt::ChaineN& texte) {
  return kdt::ChaineN::DepuisUTF8(Desechappe(texte.PreteUTF8()));
}
