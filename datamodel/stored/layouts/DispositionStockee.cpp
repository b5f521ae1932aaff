#include "datamodel/stored/layouts/DispositionStockee.h"

#include "foundation/runtime/Format.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/SerialiseursTypes.h"
#include "invocation/basefile/SerialisateurEnregistrementStocke.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <mutex>
#include <typeinfo>

namespace {
// Raw bytes of a stored field: no serialiser of their own, written byte
// after byte.
constexpr TTypeInfo InfoTypeOctetsDisposition{TypeGenre::tkSet, "TypeOctetsStockes"};

TypeEnregistrementStocke& EnregistrementDe(void* AValeur)
{
  return *static_cast<TypeEnregistrementStocke*>(AValeur);
}

struct TypeTaillesUtiles
{
  Integer Octets;
  Integer Chaines;
  Integer Tableaux;
};

Boolean AvecTailles(const TypeEnregistrementStocke& A)
{
  return A.TailleUtilisee > 0 || A.ChainesUtilisees > 0 || A.TableauxUtilises > 0;
}

// The sizes to touch: those of the buffer in use, else everything (a
// fresh value does not know its layout).
TypeTaillesUtiles TaillesUtiles(const TypeEnregistrementStocke& A, const TypeEnregistrementStocke& B)
{
  const TypeEnregistrementStocke& r = AvecTailles(A) ? A : B;
  if (AvecTailles(r))
    return {std::clamp(r.TailleUtilisee, 0, TypeEnregistrementStocke::cTailleOctets),
            std::clamp(r.ChainesUtilisees, 0, TypeEnregistrementStocke::cNombreChaines),
            std::clamp(r.TableauxUtilises, 0, TypeEnregistrementStocke::cNombreTableaux)};
  return {TypeEnregistrementStocke::cTailleOctets, TypeEnregistrementStocke::cNombreChaines,
          TypeEnregistrementStocke::cNombreTableaux};
}

void CopierEnregistrementDisposition(const void* ASource, void* ADestination)
{
  const auto& s = *static_cast<const TypeEnregistrementStocke*>(ASource);
  auto& d = EnregistrementDe(ADestination);
  const TypeTaillesUtiles t = TaillesUtiles(d, s);
  std::memcpy(d.Octets, s.Octets, static_cast<std::size_t>(t.Octets));
  for (Integer i = 0; i < t.Chaines; ++i)
    d.Chaines[i] = s.Chaines[i];
  for (Integer i = 0; i < t.Tableaux; ++i)
    d.Tableaux[i] = s.Tableaux[i];
}

void DeplacerEnregistrementDisposition(void* ASource, void* ADestination)
{
  auto& s = EnregistrementDe(ASource);
  auto& d = EnregistrementDe(ADestination);
  const TypeTaillesUtiles t = TaillesUtiles(d, s);
  std::memcpy(d.Octets, s.Octets, static_cast<std::size_t>(t.Octets));
  for (Integer i = 0; i < t.Chaines; ++i)
    d.Chaines[i] = std::move(s.Chaines[i]);
  for (Integer i = 0; i < t.Tableaux; ++i)
    d.Tableaux[i] = std::move(s.Tableaux[i]);
}

void ReinitialiserEnregistrementDisposition(void* AValeur)
{
  auto& v = EnregistrementDe(AValeur);
  const TypeTaillesUtiles t = TaillesUtiles(v, v);
  std::memset(v.Octets, 0, static_cast<std::size_t>(t.Octets));
  for (Integer i = 0; i < t.Chaines; ++i)
    v.Chaines[i].clear();
  for (Integer i = 0; i < t.Tableaux; ++i)
    v.Tableaux[i].clear();
}

// The stored width of a scalar kind; 0 for the others.
Integer LargeurStockee(TypeGenreStocke AGenre)
{
  switch (AGenre)
  {
  case TypeGenreStocke::gsByte:
  case TypeGenreStocke::gsBoolean:
  case TypeGenreStocke::gsEnumeration:
    return 1;
  case TypeGenreStocke::gsWord:
  case TypeGenreStocke::gsSmallInt:
    return 2;
  case TypeGenreStocke::gsCardinal:
  case TypeGenreStocke::gsInteger:
  case TypeGenreStocke::gsEnumeration32:
    return 4;
  case TypeGenreStocke::gsInt64:
  case TypeGenreStocke::gsDouble:
  case TypeGenreStocke::gsDateTime:
    return 8;
  default:
    return 0;
  }
}

Boolean EstEntierStocke(TypeGenreStocke AGenre)
{
  return LargeurStockee(AGenre) > 0 && AGenre != TypeGenreStocke::gsDouble && AGenre != TypeGenreStocke::gsDateTime;
}

Boolean EstTexteStocke(TypeGenreStocke AGenre)
{
  return AGenre == TypeGenreStocke::gsString || AGenre == TypeGenreStocke::gsChaineCourte;
}

const TTypeInfo* InfoTypeStockee(TypeGenreStocke AGenre)
{
  switch (AGenre)
  {
  case TypeGenreStocke::gsCardinal:
  case TypeGenreStocke::gsEnumeration32:
    return TypeInfo<Cardinal>();
  case TypeGenreStocke::gsInteger:
    return TypeInfo<Integer>();
  case TypeGenreStocke::gsWord:
    return TypeInfo<Word>();
  case TypeGenreStocke::gsSmallInt:
    return TypeInfo<SmallInt>();
  // Booleans and enumerations are read as bytes: a bad value is the
  // article's error, checked by the conversion, not a broken section.
  case TypeGenreStocke::gsByte:
  case TypeGenreStocke::gsBoolean:
  case TypeGenreStocke::gsEnumeration:
    return TypeInfo<Byte>();
  case TypeGenreStocke::gsInt64:
    return TypeInfo<Int64>();
  case TypeGenreStocke::gsDouble:
    return TypeInfo<Double>();
  case TypeGenreStocke::gsDateTime:
    return &InfoTypeTDateTime;
  default:
    return nullptr;
  }
}

TDescriptionChamp ChampDescription(const String& ANom, Integer AOffset, Integer ATaille, const TTypeInfo* AType)
{
  TDescriptionChamp c;
  c.Nom = ANom;
  c.Offset = AOffset;
  c.Taille = ATaille;
  c.TypeInfo = AType;
  return c;
}

Integer OffsetOctets()
{
  static const Integer offset = [] {
    TypeEnregistrementStocke e;
    return static_cast<Integer>(reinterpret_cast<const Byte*>(e.Octets) - reinterpret_cast<const Byte*>(&e));
  }();
  return offset;
}

Integer OffsetTableau(Integer AIndice)
{
  static const Integer offset = [] {
    TypeEnregistrementStocke e;
    return static_cast<Integer>(reinterpret_cast<const Byte*>(&e.Tableaux[0]) - reinterpret_cast<const Byte*>(&e));
  }();
  return offset + AIndice * static_cast<Integer>(sizeof(TBytes));
}

Integer OffsetChaine(Integer AIndice)
{
  static const Integer offset = [] {
    TypeEnregistrementStocke e;
    return static_cast<Integer>(reinterpret_cast<const Byte*>(&e.Chaines[0]) - reinterpret_cast<const Byte*>(&e));
  }();
  return offset + AIndice * static_cast<Integer>(sizeof(String));
}

// A binary formatter that puts nothing around its values: the stored record
// goes to it as the blocks of its image.
Boolean FormateurBrutDisposition(IFormatter& AFormateur)
{
  auto* f = dynamic_cast<TCustomFormatter*>(&AFormateur);
  return f && dynamic_cast<IBinaryFormatter*>(&AFormateur) && f->GetTailleAvantValeur() == 0 &&
         f->GetTailleApresValeur() == 0;
}

Boolean EstAsciiDisposition(const String& ATexte)
{
  for (Char c : ATexte)
    if (c >= 0x80)
      return false;
  return true;
}

// Reads the whole record straight into the serialiser's buffer: a failed
// read stops the section, so a half-read buffer is never used. To a plain
// binary formatter the record goes as its image, a few blocks per article;
// to any other, field by field.
class TSerialisateurDisposition : public TSerialisateurParametre
{
  XI_DECLARER_CLASSE(TSerialisateurDisposition, TSerialisateurParametre)

public:
  TSerialisateurDisposition(const TPlanDisposition& APlan, Intf<ISerialisateurParametre> AChamps)
    : TSerialisateurParametre(true), FPlan(APlan), FChamps(std::move(AChamps)),
      FLecture(static_cast<std::size_t>(std::max(APlan.TailleRunMax(), 1)))
  {
    FOperations = OperationsEnregistrementStocke();
  }

  Integer TailleMemoire() override { return FChamps->TailleMemoire(); }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override
  {
    if (FPlan.ImageDirecte() && Brut(AFormateur))
      EcrireImage(*static_cast<const TypeEnregistrementStocke*>(AValeur), AFormateur);
    else
      FChamps->EcrireValeur(AValeur, AFormateur, ASurPlace, AConteneur);
  }
  void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace, TConteneurParametre* AConteneur) override
  {
    LireNouvelleValeur(AValeur, AFormateur, ASurPlace, AConteneur);
  }

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override
  {
    if (FPlan.ImageDirecte() && Brut(AFormateur))
      LireImage(EnregistrementDe(AValeur), AFormateur);
    else
      FChamps->LireDansValeurNeuve(AValeur, AFormateur, ASurPlace, AConteneur);
  }

private:
  // Asked once per kind of formatter, not per article.
  Boolean Brut(IFormatter& AFormateur)
  {
    const std::type_info& type = typeid(AFormateur);
    if (FTypeFormateur != &type)
    {
      FBrut = FormateurBrutDisposition(AFormateur);
      FTypeFormateur = &type;
    }
    return FBrut;
  }

  void Vider(IFormatter& AFormateur)
  {
    if (FImage.empty())
      return;
    const auto n = static_cast<Integer>(FImage.size());
    if (AFormateur.EcrireOctets(FImage.data(), n) != n)
      throw EWriteError(RS_ErreurEcritureFlux);
    FImage.clear();
  }

  void EcrireImage(const TypeEnregistrementStocke& AStocke, IFormatter& AFormateur)
  {
    FImage.clear();
    const auto& segments = FPlan.SegmentsImage();
    Boolean utf8 = false;
    Boolean encodageConnu = false;
    for (const TPlanDisposition::TypePasImage& pas : FPlan.PasImage())
    {
      if (pas.Chaine < 0)
      {
        const std::size_t debut = FImage.size();
        FImage.resize(debut + static_cast<std::size_t>(pas.Taille));
        Byte* image = FImage.data() + debut;
        for (Integer i = pas.Premier; i < pas.Premier + pas.Nombre; ++i)
        {
          const TPlanDisposition::TypeSegmentImage& s = segments[static_cast<std::size_t>(i)];
          std::memcpy(image + s.OffsetImage, AStocke.Octets + s.OffsetStocke, static_cast<std::size_t>(s.Taille));
        }
        continue;
      }
      const String& texte = AStocke.Chaines[pas.Chaine];
      if (!encodageConnu)
      {
        utf8 = AFormateur.GetEncodage() == TEncoding::UTF8();
        encodageConnu = true;
      }
      // Plain ASCII is its own UTF-8, as the formatter would write it;
      // anything else goes through the formatter's encoding.
      if (utf8 && texte.size() <= 0x7FFFFFF0u && EstAsciiDisposition(texte))
      {
        const std::size_t debut = FImage.size();
        FImage.resize(debut + 4 + texte.size());
        Byte* image = FImage.data() + debut;
        const auto n = static_cast<Cardinal>(texte.size());
        for (int i = 0; i < 4; ++i)
          image[i] = static_cast<Byte>(n >> (8 * i));
        for (std::size_t i = 0; i < texte.size(); ++i)
          image[4 + i] = static_cast<Byte>(texte[i]);
        continue;
      }
      Vider(AFormateur);
      if (AFormateur.EcrireString(texte) < 0)
        throw EWriteError(RS_ErreurEcritureFlux);
    }
    Vider(AFormateur);
  }

  void LireImage(TypeEnregistrementStocke& AStocke, IFormatter& AFormateur)
  {
    const auto& segments = FPlan.SegmentsImage();
    Byte* image = FLecture.data();
    for (const TPlanDisposition::TypePasImage& pas : FPlan.PasImage())
    {
      if (pas.Chaine < 0)
      {
        if (AFormateur.LireOctets(image, pas.Taille) != pas.Taille)
          throw EReadError(RS_ErreurLectureFlux);
        for (Integer i = pas.Premier; i < pas.Premier + pas.Nombre; ++i)
        {
          const TPlanDisposition::TypeSegmentImage& s = segments[static_cast<std::size_t>(i)];
          std::memcpy(AStocke.Octets + s.OffsetStocke, image + s.OffsetImage, static_cast<std::size_t>(s.Taille));
        }
        continue;
      }
      String& texte = AStocke.Chaines[pas.Chaine];
      texte.clear();
      if (AFormateur.LireString(texte) < 0)
        throw EReadError(RS_ErreurLectureFlux);
    }
  }

  const TPlanDisposition& FPlan;
  Intf<ISerialisateurParametre> FChamps;
  const std::type_info* FTypeFormateur = nullptr;
  Boolean FBrut = false;
  std::vector<Byte> FImage;
  std::vector<Byte> FLecture;
};

[[noreturn]] void RefuserDisposition(const String& AMessage)
{
  throw EDispositionInvalide(AMessage);
}
} // namespace

// --- Declaring fields ---

TypeChampStocke ChampCopie(StringView ANom, TypeGenreStocke AGenre, StringView AChamp)
{
  TypeChampStocke c;
  c.Nom = String(ANom);
  c.Genre = AGenre;
  c.Champ = String(AChamp.empty() ? ANom : AChamp);
  return c;
}

TypeChampStocke ChampChaineCourte(StringView ANom, Integer ACapacite, StringView AChamp)
{
  TypeChampStocke c = ChampCopie(ANom, TypeGenreStocke::gsChaineCourte, AChamp);
  c.Capacite = ACapacite;
  return c;
}

TypeChampStocke ChampOctets(StringView ANom, Integer ACapacite, StringView AChamp)
{
  TypeChampStocke c = ChampCopie(ANom, TypeGenreStocke::gsOctets, AChamp);
  c.Capacite = ACapacite;
  return c;
}

TypeChampStocke ChampReference(StringView ANom, StringView AChamp, TClass ACible, TypeZeroReference AZero,
                               TFonctionArticleReserve AReserve)
{
  TypeChampStocke c = ChampCopie(ANom, TypeGenreStocke::gsCardinal, AChamp);
  c.Regle = TypeRegleStockee::rsReference;
  c.Cible = ACible;
  c.Zero = AZero;
  c.Reserve = AReserve;
  return c;
}

TypeChampStocke ChampReferenceParGenre(StringView ANom, StringView AChamp, StringView AChampGenre,
                                       std::vector<TypeCibleGenre> ACibles, StringView ATexteInexistant)
{
  TypeChampStocke c = ChampCopie(ANom, TypeGenreStocke::gsCardinal, AChamp);
  c.Regle = TypeRegleStockee::rsReferenceParGenre;
  c.ChampGenre = String(AChampGenre);
  c.Cibles = std::move(ACibles);
  c.TexteInexistant = String(ATexteInexistant);
  return c;
}

TypeChampStocke ChampTableValeurs(StringView ANom, TypeGenreStocke AGenre, StringView AChamp,
                                  std::vector<std::pair<Int64, Int64>> AValeurs, Int64 ADefaut, Boolean AOctetBas)
{
  TypeChampStocke c = ChampCopie(ANom, AGenre, AChamp);
  c.Regle = TypeRegleStockee::rsTableValeurs;
  c.Valeurs = std::move(AValeurs);
  c.Defaut = ADefaut;
  c.OctetBas = AOctetBas;
  return c;
}

TypeChampStocke ChampTableLibelles(StringView ANom, TypeGenreStocke AGenre, Integer ACapacite, StringView AChamp,
                                   std::vector<std::pair<String, Int64>> ALibelles, Int64 ADefaut)
{
  TypeChampStocke c = ChampCopie(ANom, AGenre, AChamp);
  c.Capacite = ACapacite;
  c.Regle = TypeRegleStockee::rsTableValeurs;
  c.Libelles = std::move(ALibelles);
  c.Defaut = ADefaut;
  return c;
}

TypeChampStocke ChampAbandonne(StringView ANom, TypeGenreStocke AGenre, Integer ACapacite)
{
  TypeChampStocke c;
  c.Nom = String(ANom);
  c.Genre = AGenre;
  c.Capacite = ACapacite;
  c.Regle = TypeRegleStockee::rsAbandonne;
  return c;
}

TypeChampStocke ChampConstante(StringView AChamp, Int64 AValeur)
{
  TypeChampStocke c;
  c.Champ = String(AChamp);
  c.Regle = TypeRegleStockee::rsConstante;
  c.Entier = AValeur;
  return c;
}

TypeChampStocke ChampConstanteTexte(StringView AChamp, StringView AValeur)
{
  TypeChampStocke c = ChampConstante(AChamp, 0);
  c.Texte = String(AValeur);
  return c;
}

TypeChampStocke ChampSurCreation(StringView AChamp, Int64 AValeur)
{
  TypeChampStocke c = ChampConstante(AChamp, AValeur);
  c.Regle = TypeRegleStockee::rsSurCreation;
  return c;
}

TypeChampStocke ChampConversion(StringView ANom, TypeGenreStocke AGenre, Integer ACapacite, StringView AChamp,
                                TLectureChampStocke ALecture, TEcritureChampStocke AEcriture)
{
  TypeChampStocke c = ChampCopie(ANom, AGenre, AChamp);
  c.Capacite = ACapacite;
  c.Regle = TypeRegleStockee::rsConversion;
  c.Lecture = ALecture;
  c.Ecriture = AEcriture;
  return c;
}

// --- The stored record ---

const TypeOperationsValeur* OperationsEnregistrementStocke()
{
  static const TypeOperationsValeur operations = [] {
    TypeOperationsValeur o = *OperationsValeur<TypeEnregistrementStocke>();
    o.Copier = &CopierEnregistrementDisposition;
    o.Deplacer = &DeplacerEnregistrementDisposition;
    o.Reinitialiser = &ReinitialiserEnregistrementDisposition;
    return o;
  }();
  return &operations;
}

Integer LargeurGenreStocke(TypeGenreStocke AGenre)
{
  return LargeurStockee(AGenre);
}

Integer LargeurFixeStockee(const TypeOperationStockee& AOperation)
{
  switch (AOperation.Genre)
  {
  case TypeGenreStocke::gsChaineCourte:
    return 2 + 2 * AOperation.Capacite;
  case TypeGenreStocke::gsOctets:
    return AOperation.Capacite;
  default:
    return LargeurStockee(AOperation.Genre);
  }
}

Int64 LireEntierStocke(const TypeEnregistrementStocke& AEnregistrement, const TypeOperationStockee& AOperation)
{
  const Byte* p = AEnregistrement.Octets + AOperation.OffsetStocke;
  switch (AOperation.Genre)
  {
  case TypeGenreStocke::gsByte:
  case TypeGenreStocke::gsBoolean:
  case TypeGenreStocke::gsEnumeration:
    return *p;
  case TypeGenreStocke::gsWord:
  {
    Word v;
    std::memcpy(&v, p, 2);
    return v;
  }
  case TypeGenreStocke::gsSmallInt:
  {
    SmallInt v;
    std::memcpy(&v, p, 2);
    return v;
  }
  case TypeGenreStocke::gsCardinal:
  case TypeGenreStocke::gsEnumeration32:
  {
    Cardinal v;
    std::memcpy(&v, p, 4);
    return v;
  }
  case TypeGenreStocke::gsInteger:
  {
    Integer v;
    std::memcpy(&v, p, 4);
    return v;
  }
  case TypeGenreStocke::gsInt64:
  {
    Int64 v;
    std::memcpy(&v, p, 8);
    return v;
  }
  default:
    return 0;
  }
}

void EcrireEntierStocke(TypeEnregistrementStocke& AEnregistrement, const TypeOperationStockee& AOperation,
                        Int64 AValeur)
{
  // Little-endian: the low bytes of the value.
  static_assert(std::endian::native == std::endian::little);
  std::memcpy(AEnregistrement.Octets + AOperation.OffsetStocke, &AValeur,
              static_cast<std::size_t>(LargeurStockee(AOperation.Genre)));
}

// --- Compilation ---

TPlanDisposition::TPlanDisposition(const TypeDispositionStockee& ADisposition)
  : FDisposition(&ADisposition), FDescription(ADisposition.NomClasse, {})
{
  const TypeDispositionStockee& d = ADisposition;
  const String classe = AsciiVersChaine(d.NomClasse);
  if (!d.Record || !d.ClasseTable)
    RefuserDisposition(Format(RS_DispositionRegleIncomplete_S_S, {classe, String(u"(table)")}));
  Possede<TInfosChamps> infos = CreerInfosChamps(d.Record);
  const String nomRecord = AsciiVersChaine(d.Record->Info.Nom);
  Integer offset = 0;
  Integer chaines = 0;
  Integer tableaux = 0;
  for (std::size_t i = 0; i < d.Champs.size(); ++i)
  {
    const TypeChampStocke& c = d.Champs[i];
    const String& nomErreur = c.Nom.empty() ? c.Champ : c.Nom;
    TypeOperationStockee o;
    o.IndiceChamp = static_cast<Integer>(i);
    o.Regle = c.Regle;
    o.Genre = c.Genre;
    o.Capacite = c.Capacite;
    o.TailleStockee = LargeurStockee(c.Genre);

    // The stored side.
    const Boolean sansOctets = c.Regle == TypeRegleStockee::rsConstante || c.Regle == TypeRegleStockee::rsSurCreation;
    if (sansOctets != (c.Genre == TypeGenreStocke::gsAucun))
      RefuserDisposition(Format(RS_DispositionRegleIncomplete_S_S, {classe, nomErreur}));
    if (c.Genre == TypeGenreStocke::gsString)
    {
      o.OffsetStocke = chaines++;
      if (chaines > TypeEnregistrementStocke::cNombreChaines)
        RefuserDisposition(Format(RS_DispositionTropGrande_S, {classe}));
      FDescription.Champs.push_back(ChampDescription(c.Nom, OffsetChaine(o.OffsetStocke),
                                                     static_cast<Integer>(sizeof(String)), TypeInfo<String>()));
    }
    else if (c.Genre == TypeGenreStocke::gsTableauOctets || c.Genre == TypeGenreStocke::gsValeurChiffree)
    {
      o.IndiceTableau = tableaux++;
      if (tableaux > TypeEnregistrementStocke::cNombreTableaux)
        RefuserDisposition(Format(RS_DispositionTropGrande_S, {classe}));
      const Boolean chiffree = c.Genre == TypeGenreStocke::gsValeurChiffree;
      FDescription.Champs.push_back(ChampDescription(chiffree ? c.Nom + u".FValeurChiffree" : c.Nom,
                                                     OffsetTableau(o.IndiceTableau),
                                                     static_cast<Integer>(sizeof(TBytes)), InfoTypeDe<TBytes>()));
      if (chiffree)
      {
        offset = (offset + 3) / 4 * 4;
        o.OffsetStocke = offset;
        FDescription.Champs.push_back(
          ChampDescription(c.Nom + u".FModeComparaison", OffsetOctets() + offset, 4, TypeInfo<Cardinal>()));
        offset += 4;
      }
    }
    else if (c.Genre == TypeGenreStocke::gsChaineCourte || c.Genre == TypeGenreStocke::gsOctets)
    {
      if (c.Capacite <= 0 || (c.Genre == TypeGenreStocke::gsChaineCourte && c.Capacite > 65535))
        RefuserDisposition(Format(RS_DispositionRegleIncomplete_S_S, {classe, nomErreur}));
      // In the buffer only, each value sits at its own alignment; the file
      // has no padding.
      if (c.Genre == TypeGenreStocke::gsChaineCourte)
        offset = (offset + 1) & ~1;
      o.OffsetStocke = offset;
      if (c.Genre == TypeGenreStocke::gsChaineCourte)
      {
        FDescription.Champs.push_back(
          ChampDescription(c.Nom + u".FLongueur", OffsetOctets() + offset, 2, TypeInfo<Word>()));
        offset += 2;
        FDescription.Champs.push_back(ChampDescription(c.Nom + u".FCaracteres", OffsetOctets() + offset, 2 * c.Capacite,
                                                       &InfoTypeOctetsDisposition));
        offset += 2 * c.Capacite;
      }
      else
      {
        FDescription.Champs.push_back(
          ChampDescription(c.Nom, OffsetOctets() + offset, c.Capacite, &InfoTypeOctetsDisposition));
        offset += c.Capacite;
      }
    }
    else if (c.Genre != TypeGenreStocke::gsAucun)
    {
      const Integer largeur = LargeurStockee(c.Genre);
      offset = (offset + largeur - 1) / largeur * largeur;
      o.OffsetStocke = offset;
      FDescription.Champs.push_back(
        ChampDescription(c.Nom, OffsetOctets() + offset, largeur, InfoTypeStockee(c.Genre)));
      offset += largeur;
    }
    if (offset > TypeEnregistrementStocke::cTailleOctets)
      RefuserDisposition(Format(RS_DispositionTropGrande_S, {classe}));

    // The record side.
    if (c.Regle == TypeRegleStockee::rsAbandonne)
    {
      FOperations.push_back(o);
      continue;
    }
    TInfoChamp* champ = infos->GetInfoChamp(c.Champ);
    // A conversion's functions know a field the description gives no type.
    if (!champ || (champ->Size() <= 0 && c.Regle != TypeRegleStockee::rsConversion))
      RefuserDisposition(Format(RS_DispositionChampInconnu_S_S_S, {classe, c.Champ, nomRecord}));
    o.OffsetMemoire = champ->Offset();
    o.TailleMemoire = champ->Size();
    const TTypeInfo* type = champ->GetTypeInfo();
    if (c.Regle == TypeRegleStockee::rsConversion)
    {
      if (!c.Lecture || (d.Courante && !c.Ecriture) || c.Genre == TypeGenreStocke::gsString ||
          c.Genre == TypeGenreStocke::gsChaineCourte)
        RefuserDisposition(Format(RS_DispositionRegleIncomplete_S_S, {classe, nomErreur}));
      o.Forme = TypeFormeMemoire::fmConvertie;
      FOperations.push_back(o);
      continue;
    }
    switch (type->Genre)
    {
    case TypeGenre::tkInteger:
    case TypeGenre::tkEnumeration:
    case TypeGenre::tkInt64:
    case TypeGenre::tkChar:
    case TypeGenre::tkWChar:
      o.Forme = TypeFormeMemoire::fmEntier;
      o.SigneMemoire = type->Genre == TypeGenre::tkInt64 || type->Ordinal == TypeOrdinal::otSByte ||
                       type->Ordinal == TypeOrdinal::otSWord || type->Ordinal == TypeOrdinal::otSLong;
      if (type->Genre == TypeGenre::tkEnumeration)
      {
        o.Bornee = true;
        o.Min = type->MinValue;
        o.Max = type->MaxValue;
      }
      if (o.TailleMemoire != 1 && o.TailleMemoire != 2 && o.TailleMemoire != 4 && o.TailleMemoire != 8)
        RefuserDisposition(Format(RS_DispositionGenreIncompatible_S_S_S, {classe, nomErreur, c.Champ}));
      break;
    case TypeGenre::tkFloat:
      if (o.TailleMemoire != 8)
        RefuserDisposition(Format(RS_DispositionGenreIncompatible_S_S_S, {classe, nomErreur, c.Champ}));
      o.Forme = TypeFormeMemoire::fmReel;
      break;
    case TypeGenre::tkUString:
      o.Forme = TypeFormeMemoire::fmChaine;
      break;
    case TypeGenre::tkSet:
      o.Forme = TypeFormeMemoire::fmOctets;
      break;
    case TypeGenre::tkArray:
      // A fixed array of plain values (numbers, byte blocks) whose memory is
      // its stored image; only a byte copy of its exact size accepts it.
      if (c.Genre != TypeGenreStocke::gsOctets)
        RefuserDisposition(Format(RS_DispositionGenreIncompatible_S_S_S, {classe, nomErreur, c.Champ}));
      o.Forme = TypeFormeMemoire::fmOctets;
      break;
    case TypeGenre::tkRecord:
      // A short string: a Word length then its characters.
      if (std::strncmp(type->Nom, "TypeChaineCourte", 16) == 0 && std::strstr(type->Nom, "Ansi") == nullptr &&
          o.TailleMemoire >= 4 && o.TailleMemoire % 2 == 0)
      {
        o.Forme = TypeFormeMemoire::fmChaineCourte;
        o.CapaciteMemoire = (o.TailleMemoire - 2) / 2;
        break;
      }
      // A week domain: its 8 bytes are its stored image.
      if (std::strcmp(type->Nom, "TypeDomaine") == 0 && o.TailleMemoire == 8)
      {
        o.Forme = TypeFormeMemoire::fmOctets;
        break;
      }
      [[fallthrough]];
    default:
      RefuserDisposition(Format(RS_DispositionGenreIncompatible_S_S_S, {classe, nomErreur, c.Champ}));
    }

    // The rule against both sides.
    const Boolean texte = o.Forme == TypeFormeMemoire::fmChaine || o.Forme == TypeFormeMemoire::fmChaineCourte;
    Boolean accord = false;
    switch (c.Regle)
    {
    case TypeRegleStockee::rsCopie:
      accord = (EstEntierStocke(c.Genre) && o.Forme == TypeFormeMemoire::fmEntier) ||
               ((c.Genre == TypeGenreStocke::gsDouble || c.Genre == TypeGenreStocke::gsDateTime) &&
                o.Forme == TypeFormeMemoire::fmReel) ||
               (EstTexteStocke(c.Genre) && texte) ||
               (c.Genre == TypeGenreStocke::gsOctets && o.Forme == TypeFormeMemoire::fmOctets &&
                o.TailleMemoire == c.Capacite) ||
               (c.Genre == TypeGenreStocke::gsTableauOctets && o.Forme == TypeFormeMemoire::fmTableauOctets);
      break;
    case TypeRegleStockee::rsReference:
      if (!c.Cible ||
          ((c.Zero == TypeZeroReference::zrReserve || c.Zero == TypeZeroReference::zrReserveSiInconnu) && !c.Reserve))
        RefuserDisposition(Format(RS_DispositionCibleAbsente_S_S, {classe, nomErreur}));
      accord = c.Genre == TypeGenreStocke::gsCardinal && o.Forme == TypeFormeMemoire::fmEntier && o.TailleMemoire == 4;
      break;
    case TypeRegleStockee::rsReferenceParGenre:
    {
      if (c.Cibles.empty())
        RefuserDisposition(Format(RS_DispositionCibleAbsente_S_S, {classe, nomErreur}));
      for (const TypeCibleGenre& cible : c.Cibles)
        if (!cible.Table)
          RefuserDisposition(Format(RS_DispositionCibleAbsente_S_S, {classe, nomErreur}));
      TInfoChamp* genre = infos->GetInfoChamp(c.ChampGenre);
      if (!genre || genre->Size() <= 0 ||
          (genre->TypeKind() != TypeGenre::tkEnumeration && genre->TypeKind() != TypeGenre::tkInteger) ||
          genre->Size() > 4)
        RefuserDisposition(Format(RS_DispositionChampInconnu_S_S_S, {classe, c.ChampGenre, nomRecord}));
      o.OffsetGenre = genre->Offset();
      o.TailleGenre = genre->Size();
      accord = c.Genre == TypeGenreStocke::gsCardinal && o.Forme == TypeFormeMemoire::fmEntier && o.TailleMemoire == 4;
      break;
    }
    case TypeRegleStockee::rsTableValeurs:
      accord = o.Forme == TypeFormeMemoire::fmEntier &&
               ((EstEntierStocke(c.Genre) && !c.Valeurs.empty()) || (EstTexteStocke(c.Genre) && !c.Libelles.empty()));
      break;
    case TypeRegleStockee::rsConstante:
    case TypeRegleStockee::rsSurCreation:
      accord = o.Forme == TypeFormeMemoire::fmEntier || (texte && c.Regle == TypeRegleStockee::rsConstante);
      break;
    case TypeRegleStockee::rsAbandonne:
    case TypeRegleStockee::rsConversion:
      accord = true;
      break;
    }
    if (!accord)
      RefuserDisposition(Format(RS_DispositionGenreIncompatible_S_S_S, {classe, nomErreur, c.Champ}));
    FOperations.push_back(o);
  }
  // A reference by kind reads its kind from the stored field that fills
  // the kind, wherever the layout stores it: a kind stored after the ident,
  // or out of bounds, must not pick the table of the record's default kind.
  for (TypeOperationStockee& o : FOperations)
    if (o.Regle == TypeRegleStockee::rsReferenceParGenre)
      for (std::size_t j = 0; j < FOperations.size(); ++j)
      {
        const TypeOperationStockee& g = FOperations[j];
        if (g.Regle == TypeRegleStockee::rsCopie && g.Forme == TypeFormeMemoire::fmEntier &&
            g.OffsetMemoire == o.OffsetGenre && EstEntierStocke(g.Genre))
          o.IndiceGenreStocke = static_cast<Integer>(j);
      }
  FTailleOctets = offset;
  FNombreChaines = chaines;
  FNombreTableaux = tableaux;
  PreparerImage();
}

void TPlanDisposition::PreparerImage()
{
  Integer run = -1;
  auto fermer = [&] {
    if (run >= 0)
      FTailleRunMax = std::max(FTailleRunMax, FPasImage[static_cast<std::size_t>(run)].Taille);
    run = -1;
  };
  for (const TypeOperationStockee& o : FOperations)
  {
    Integer taille = 0;
    switch (o.Genre)
    {
    case TypeGenreStocke::gsAucun:
      continue;
    case TypeGenreStocke::gsString:
      fermer();
      FPasImage.push_back({o.OffsetStocke, 0, 0, 0});
      continue;
    case TypeGenreStocke::gsTableauOctets:
    case TypeGenreStocke::gsValeurChiffree:
      FImageDirecte = false;
      FPasImage.clear();
      FSegmentsImage.clear();
      FTailleRunMax = 0;
      return;
    default:
      taille = LargeurFixeStockee(o);
    }
    if (run < 0)
    {
      FPasImage.push_back({-1, 0, static_cast<Integer>(FSegmentsImage.size()), 0});
      run = static_cast<Integer>(FPasImage.size()) - 1;
    }
    TypePasImage& pas = FPasImage[static_cast<std::size_t>(run)];
    // A field that follows the previous one in the buffer too extends its
    // segment.
    if (pas.Nombre > 0)
    {
      TypeSegmentImage& dernier = FSegmentsImage.back();
      if (dernier.OffsetStocke + dernier.Taille == o.OffsetStocke)
      {
        dernier.Taille += taille;
        pas.Taille += taille;
        continue;
      }
    }
    FSegmentsImage.push_back({pas.Taille, o.OffsetStocke, taille});
    ++pas.Nombre;
    pas.Taille += taille;
  }
  fermer();
}

Intf<ISerialisateurParametre> TPlanDisposition::CreerSerialisateur() const
{
  Intf<ISerialisateurParametre> champs = TSerialisateurEnregistrementStocke::CreerAvec(
    &FDescription, OperationsEnregistrementStocke());
  return Intf<ISerialisateurParametre>(Creer<TSerialisateurDisposition>(*this, std::move(champs)));
}

const TPlanDisposition& PlanDe(const TypeDispositionStockee& ADisposition)
{
  static std::mutex verrou;
  static std::map<const TypeDispositionStockee*, std::unique_ptr<TPlanDisposition>> plans;
  std::lock_guard<std::mutex> garde(verrou);
  auto it = plans.find(&ADisposition);
  if (it == plans.end())
    it = plans.emplace(&ADisposition, std::make_unique<TPlanDisposition>(ADisposition)).first;
  return *it->second;
}
