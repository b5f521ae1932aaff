#include "datamodel/stored/layouts/TableStockee.h"

#include "foundation/containers/ChaineCourte.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "invocation/basefile/CustomNetTable.h"
#include "invocation/basefile/NetEnvoiPartiel.h"
#include "invocation/results/NetResultat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <typeinfo>

namespace {
Int64 LireEntierMemoireStocke(const Byte* AAdresse, Integer ATaille, Boolean ASigne)
{
  switch (ATaille)
  {
  case 1:
    return ASigne ? static_cast<Int64>(static_cast<ShortInt>(*AAdresse)) : static_cast<Int64>(*AAdresse);
  case 2:
  {
    Word w;
    std::memcpy(&w, AAdresse, 2);
    return ASigne ? static_cast<Int64>(static_cast<SmallInt>(w)) : static_cast<Int64>(w);
  }
  case 4:
  {
    Cardinal c;
    std::memcpy(&c, AAdresse, 4);
    return ASigne ? static_cast<Int64>(static_cast<Integer>(c)) : static_cast<Int64>(c);
  }
  default:
  {
    Int64 v;
    std::memcpy(&v, AAdresse, 8);
    return v;
  }
  }
}

Boolean EstTexteStockeDisposition(TypeGenreStocke AGenre)
{
  return AGenre == TypeGenreStocke::gsString || AGenre == TypeGenreStocke::gsChaineCourte;
}

// The low ATaille bytes of the value (the record is little-endian), each
// width in line.
inline void EcrireEntierMemoireStocke(Byte* AAdresse, Integer ATaille, Int64 AValeur)
{
  static_assert(std::endian::native == std::endian::little);
  switch (ATaille)
  {
  case 1:
    *AAdresse = static_cast<Byte>(AValeur);
    break;
  case 2:
    std::memcpy(AAdresse, &AValeur, 2);
    break;
  case 4:
    std::memcpy(AAdresse, &AValeur, 4);
    break;
  default:
    std::memcpy(AAdresse, &AValeur, static_cast<std::size_t>(ATaille));
  }
}

// The text of a record field (a String or a short string), as a view of
// the record: nothing is copied.
StringView VueTexteMemoireStocke(const Byte* AAdresse, const TypeOperationStockee& AOperation)
{
  if (AOperation.Forme == TypeFormeMemoire::fmChaine)
    return *reinterpret_cast<const String*>(AAdresse);
  Word longueur;
  std::memcpy(&longueur, AAdresse, 2);
  const auto* caracteres = reinterpret_cast<const Char*>(AAdresse + 2);
  // A length past the capacity: the short string's own refusal.
  if (longueur > AOperation.CapaciteMemoire)
    (void)TexteChaineCourte(longueur, caracteres, AOperation.CapaciteMemoire);
  return StringView(caracteres, longueur);
}

// What a conversion's functions see of the stored field.
// What a conversion's functions see of a stored field held as bytes alone
// (neither a string nor a byte array).
TypeValeurStockeeConvertie ValeurConvertieOctets(Byte* AOctets, const TypeOperationStockee& AOperation)
{
  TypeValeurStockeeConvertie v;
  v.Octets = AOctets;
  v.Taille = AOperation.Genre == TypeGenreStocke::gsOctets ? AOperation.Capacite : LargeurGenreStocke(AOperation.Genre);
  return v;
}

// A binary formatter that puts nothing around its values: what it writes of
// a value is the value's little-endian bytes.
Boolean FormateurBrut(IFormatter& AFormatter)
{
  auto* f = dynamic_cast<TCustomFormatter*>(&AFormatter);
  return f && dynamic_cast<IBinaryFormatter*>(&AFormatter) && f->GetTailleAvantValeur() == 0 &&
         f->GetTailleApresValeur() == 0;
}

// A copy of 1, 2, 4 or 8 bytes, each width in line.
inline void CopierOctetsStockes(Byte* ACible, const Byte* ASource, Integer ATaille)
{
  switch (ATaille)
  {
  case 1:
    *ACible = *ASource;
    break;
  case 2:
    std::memcpy(ACible, ASource, 2);
    break;
  case 4:
    std::memcpy(ACible, ASource, 4);
    break;
  case 8:
    std::memcpy(ACible, ASource, 8);
    break;
  default:
    std::memcpy(ACible, ASource, static_cast<std::size_t>(ATaille));
  }
}

Boolean EstAsciiStocke(StringView ATexte)
{
  for (Char c : ATexte)
    if (c >= 0x80)
      return false;
  return true;
}

TypeValeurStockeeConvertie ValeurConvertieStockee(TypeEnregistrementStocke& AStocke,
                                                  const TypeOperationStockee& AOperation)
{
  TypeValeurStockeeConvertie v;
  switch (AOperation.Genre)
  {
  case TypeGenreStocke::gsTableauOctets:
    v.Tableau = &AStocke.Tableaux[AOperation.IndiceTableau];
    break;
  case TypeGenreStocke::gsValeurChiffree:
    v.Tableau = &AStocke.Tableaux[AOperation.IndiceTableau];
    v.Octets = AStocke.Octets + AOperation.OffsetStocke;
    v.Taille = 4;
    break;
  case TypeGenreStocke::gsOctets:
    v.Octets = AStocke.Octets + AOperation.OffsetStocke;
    v.Taille = AOperation.Capacite;
    break;
  default:
    v.Octets = AStocke.Octets + AOperation.OffsetStocke;
    v.Taille = LargeurGenreStocke(AOperation.Genre);
  }
  return v;
}

void EcrireTexteMemoireStocke(Byte* AAdresse, const TypeOperationStockee& AOperation, StringView ATexte)
{
  if (AOperation.Forme == TypeFormeMemoire::fmChaine)
  {
    reinterpret_cast<String*>(AAdresse)->assign(ATexte);
    return;
  }
  const Word longueur = AffecterChaineCourte(ATexte, reinterpret_cast<Char*>(AAdresse + 2), AOperation.CapaciteMemoire);
  std::memcpy(AAdresse, &longueur, 2);
}
} // namespace

// --- The serialiser ---

TNetTableStockee::TNetTableStockee(const TypeDispositionStockee& ADisposition, const Intf<IInfosNetBase>& ABase,
                                   std::vector<Byte> ANumerosVersion, String ATag, TXiClientServeur_* ATable,
                                   TBaseXi* ABaseXi, Boolean AAvecCanaris)
  : TNetXi(ABase, std::move(ANumerosVersion), std::move(ATag), ATable, ABaseXi),
    FPlan(&PlanDe(ADisposition)), FClasse{ADisposition.NomClasse, &TNetTableStockee::InfoClasse},
    FAvecCanaris(AAvecCanaris)
{
}

TXiClientServeur_* TNetTableStockee::TableCible(TClass AClasse) const
{
  return BaseXi() && AClasse ? BaseXi()->TableDeClasse(AClasse) : nullptr;
}

void TNetTableStockee::AfterConstruction()
{
  inherited::AfterConstruction();
  TypeEnregistrementStocke& tampon = *static_cast<TypeEnregistrementStocke*>(Tampon()->FAdresseValeur);
  tampon.TailleUtilisee = FPlan->TailleOctets();
  tampon.ChainesUtilisees = FPlan->NombreChaines();
  tampon.TableauxUtilises = FPlan->NombreTableaux();
  // Targets resolved once, not per article.
  const auto& operations = FPlan->Operations();
  PreparerEcritureDirecte();
  PreparerLecture();
  FCibles.assign(operations.size(), nullptr);
  FCiblesParGenre.assign(operations.size(), {});
  for (std::size_t i = 0; i < operations.size(); ++i)
  {
    const TypeChampStocke& c = FPlan->Champ(operations[i]);
    if (c.Regle == TypeRegleStockee::rsReference)
      FCibles[i] = TableCible(c.Cible);
    else if (c.Regle == TypeRegleStockee::rsReferenceParGenre)
      for (const TypeCibleGenre& cible : c.Cibles)
        FCiblesParGenre[i].emplace_back(cible.Genre, TableCible(cible.Table));
  }
}

void TNetTableStockee::PreparerLecture()
{
  // Each operation's read by its kind, decided once: the common ones go
  // without the general switch; any value they cannot take as it is (out
  // of bounds, an ident not found, a reference that may wait) goes the
  // general way, which gives the same value and error as ever.
  const auto& operations = FPlan->Operations();
  FOperationsLecture.clear();
  FOperationsLecture.reserve(operations.size());
  for (std::size_t i = 0; i < operations.size(); ++i)
  {
    const TypeOperationStockee& o = operations[i];
    const TypeChampStocke& c = FPlan->Champ(o);
    TypeOperationLecture l;
    l.Operation = static_cast<Integer>(i);
    l.OffsetStocke = o.OffsetStocke;
    l.OffsetMemoire = o.OffsetMemoire;
    l.TailleMemoire = o.TailleMemoire;
    const Boolean nonSigne = o.Genre == TypeGenreStocke::gsByte || o.Genre == TypeGenreStocke::gsBoolean ||
                             o.Genre == TypeGenreStocke::gsEnumeration || o.Genre == TypeGenreStocke::gsWord ||
                             o.Genre == TypeGenreStocke::gsCardinal || o.Genre == TypeGenreStocke::gsEnumeration32;
    if (o.Regle == TypeRegleStockee::rsCopie)
    {
      // A value without bounds whose field is not wider than its stored
      // form (its low bytes), a real, a byte block: a copy.
      if (o.Forme == TypeFormeMemoire::fmEntier && !o.Bornee && o.Genre != TypeGenreStocke::gsBoolean &&
          o.TailleStockee > 0 && o.TailleMemoire <= o.TailleStockee)
      {
        l.Genre = TypeOperationLecture::glCopie;
        l.Taille = o.TailleMemoire;
      }
      else if (o.Forme == TypeFormeMemoire::fmReel)
      {
        l.Genre = TypeOperationLecture::glCopie;
        l.Taille = 8;
      }
      else if (o.Forme == TypeFormeMemoire::fmOctets)
      {
        l.Genre = TypeOperationLecture::glCopie;
        l.Taille = o.Capacite;
      }
      // An enumeration or a Boolean stored unsigned: its bounds.
      else if (o.Forme == TypeFormeMemoire::fmEntier && nonSigne && (o.Bornee || o.Genre == TypeGenreStocke::gsBoolean))
      {
        l.Genre = TypeOperationLecture::glBornee;
        l.Taille = o.TailleStockee;
        l.Min = o.Bornee ? o.Min : 0;
        l.Max = o.Bornee ? o.Max : std::numeric_limits<Int64>::max();
        if (o.Genre == TypeGenreStocke::gsBoolean)
          l.Max = std::min<Int64>(l.Max, 1);
      }
      else if (o.Genre == TypeGenreStocke::gsString && o.Forme == TypeFormeMemoire::fmChaine)
        l.Genre = TypeOperationLecture::glChaine;
      // A short string within its capacity to a string.
      else if (o.Genre == TypeGenreStocke::gsChaineCourte && o.Forme == TypeFormeMemoire::fmChaine)
      {
        l.Genre = TypeOperationLecture::glChaineCourte;
        l.Taille = o.Capacite;
      }
    }
    else if ((o.Regle == TypeRegleStockee::rsConstante || o.Regle == TypeRegleStockee::rsSurCreation) &&
             o.Forme == TypeFormeMemoire::fmEntier)
    {
      l.Genre = TypeOperationLecture::glConstante;
      l.SurCreation = o.Regle == TypeRegleStockee::rsSurCreation;
      l.Valeur = c.Entier;
    }
    // A stored field that fills nothing: nothing to do.
    else if (o.Regle == TypeRegleStockee::rsAbandonne)
      continue;
    else if (o.Regle == TypeRegleStockee::rsReference && o.Genre == TypeGenreStocke::gsCardinal &&
             (c.Zero == TypeZeroReference::zrAccepte || c.Zero == TypeZeroReference::zrRequis))
    {
      l.Genre = TypeOperationLecture::glReference;
      l.ZeroAccepte = c.Zero == TypeZeroReference::zrAccepte;
    }
    // A copy that follows the previous one in the stored record and in the
    // record too extends it: one copy for a run of plain fields.
    if (!FOperationsLecture.empty() && l.Genre == TypeOperationLecture::glCopie)
    {
      TypeOperationLecture& p = FOperationsLecture.back();
      if (p.Genre == TypeOperationLecture::glCopie && p.OffsetStocke + p.Taille == l.OffsetStocke &&
          p.OffsetMemoire + p.Taille == l.OffsetMemoire)
      {
        p.Taille += l.Taille;
        continue;
      }
    }
    FOperationsLecture.push_back(l);
  }
}

void TNetTableStockee::CreerSerialisateur(const TypeOptionsNetTable&, Intf<ISerialisateurParametre>& ASerialisateur)
{
  ASerialisateur = FPlan->CreerSerialisateur();
}

void TNetTableStockee::GetOptions(TypeOptionsNetTable& AOptions)
{
  inherited::GetOptions(AOptions);
  AOptions.Canari = FAvecCanaris;
}

Cardinal TNetTableStockee::IdentVersNumero(TXiClientServeur_* ACible, TClass AClasseCible, Cardinal AIdent,
                                           Boolean AZeroErreur, Intf<IErreur>& AErreur)
{
  if (AIdent != 0 && ACible)
    if (const Cardinal numero = ACible->NumeroDepuisIdent(AIdent))
      return numero;
  if (AIdent == 0 && !AZeroErreur)
    return 0;
  const String cible = AClasseCible ? AClasseCible->NomClasse() : String();
  ErreurConversionLecture(AErreur, Format(RS_DetailIdent_S_D, {Format(RS_ArticleInexistantStocke_S, {cible}), AIdent}));
  return 0;
}

Cardinal TNetTableStockee::NumeroVersIdent(TXiClientServeur_* ACible, TClass AClasseCible, Cardinal ANumero,
                                           Boolean AZeroErreur, Intf<IErreur>& AErreur)
{
  if (ANumero != 0 && ACible)
    if (const Cardinal ident = ACible->IdentDepuisNumero(ANumero))
      return ident;
  if (ANumero == 0 && !AZeroErreur)
    return 0;
  const String cible = AClasseCible ? AClasseCible->NomClasse() : String();
  ErreurConversionEcriture(AErreur,
                           Format(RS_DetailNumero_S_D, {Format(RS_ArticleInexistantStocke_S, {cible}), ANumero}));
  return 0;
}

namespace {
// The stored record a hook may read, for the length of one call.
class TGardeStockeCourant
{
public:
  TGardeStockeCourant(const TypeEnregistrementStocke*& AStocke, const void* AValeur) : FStocke(AStocke)
  {
    FStocke = static_cast<const TypeEnregistrementStocke*>(AValeur);
  }
  ~TGardeStockeCourant() { FStocke = nullptr; }
  TGardeStockeCourant(const TGardeStockeCourant&) = delete;
  TGardeStockeCourant& operator=(const TGardeStockeCourant&) = delete;

private:
  const TypeEnregistrementStocke*& FStocke;
};

String MessageExceptionHookStocke(const std::exception_ptr& AException)
{
  try
  {
    std::rethrow_exception(AException);
  }
  catch (const Exception& e)
  {
    return e.Message();
  }
  catch (const std::exception& e)
  {
    return Utf8VersChaine(e.what());
  }
}
} // namespace

Boolean TNetTableStockee::EntierStocke(StringView ANom, Int64& AValeur) const
{
  if (!FStockeCourant)
    return false;
  for (const TypeOperationStockee& o : FPlan->Operations())
  {
    const TypeChampStocke& c = FPlan->Champ(o);
    if (c.Nom == ANom && o.Genre != TypeGenreStocke::gsAucun && o.Genre != TypeGenreStocke::gsString &&
        o.Genre != TypeGenreStocke::gsChaineCourte && o.Genre != TypeGenreStocke::gsOctets &&
        o.Genre != TypeGenreStocke::gsDouble && o.Genre != TypeGenreStocke::gsDateTime &&
        o.Genre != TypeGenreStocke::gsTableauOctets && o.Genre != TypeGenreStocke::gsValeurChiffree)
    {
      AValeur = LireEntierStocke(*FStockeCourant, o);
      return true;
    }
  }
  return false;
}

Boolean TNetTableStockee::TexteStocke(StringView ANom, String& ATexte) const
{
  if (!FStockeCourant)
    return false;
  for (const TypeOperationStockee& o : FPlan->Operations())
  {
    if (FPlan->Champ(o).Nom != ANom)
      continue;
    if (o.Genre == TypeGenreStocke::gsString)
    {
      ATexte = FStockeCourant->Chaines[o.OffsetStocke];
      return true;
    }
    if (o.Genre == TypeGenreStocke::gsChaineCourte)
    {
      Word longueur;
      std::memcpy(&longueur, FStockeCourant->Octets + o.OffsetStocke, 2);
      longueur = std::min<Word>(longueur, static_cast<Word>(o.Capacite));
      ATexte.assign(longueur, u'\0');
      std::memcpy(ATexte.data(), FStockeCourant->Octets + o.OffsetStocke + 2, 2u * longueur);
      return true;
    }
  }
  return false;
}

void TNetTableStockee::ApresLectureArticle(const void* AStocke, Cardinal ANumero, Intf<IErreur>& AErreur, void* ATable)
{
  inherited::ApresLectureArticle(AStocke, ANumero, AErreur, ATable);
  const auto& hook = FPlan->Disposition().ApresAjout;
  if (!hook)
    return;
  TGardeStockeCourant garde(FStockeCourant, AStocke);
  try
  {
    hook(*this, ANumero, ATable, AErreur);
  }
  catch (...)
  {
    ErreurConversionLecture(AErreur, MessageExceptionHookStocke(std::current_exception()));
  }
}

void TNetTableStockee::ApresModification(Integer AOperation, Cardinal AArticle)
{
  inherited::ApresModification(AOperation, AArticle);
  if (const auto& hook = FPlan->Disposition().ApresChangement)
    hook(*this, AOperation, AArticle);
}

void TNetTableStockee::AvantLectureNet(Intf<IErreur>& AErreur)
{
  inherited::AvantLectureNet(AErreur);
  const auto& hook = FPlan->Disposition().AvantLecture;
  if (!hook)
    return;
  try
  {
    hook(*this);
  }
  catch (...)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(MessageExceptionHookStocke(std::current_exception()))),
                            AErreur, AsciiVersChaine(FPlan->Disposition().NomClasse));
  }
}

void TNetTableStockee::VersTable(const void* AStocke, void* ATable, Intf<IErreur>& AErreur, Integer AOperation)
{
  AErreur = nullptr;
  String message;
  TGardeStockeCourant garde(FStockeCourant, AStocke);
  try
  {
    ConvertirLecture(*static_cast<const TypeEnregistrementStocke*>(AStocke), static_cast<Byte*>(ATable), AErreur,
                     AOperation);
    if (const auto& hook = FPlan->Disposition().ApresLecture)
      hook(*this, ATable, AErreur, AOperation);
    return;
  }
  catch (const EExceptionDeserialisationArticle&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    message = e.Message();
  }
  catch (const std::exception& e)
  {
    message = Utf8VersChaine(e.what());
  }
  // Refused for this article alone: the read goes on with the next.
  throw EExceptionDeserialisationArticle(Intf<IResultat>(Creer<TErreur>(
    Format(RS_ExceptionConversionArticle_S_S, {AsciiVersChaine(FPlan->Disposition().NomClasse), message}))));
}

void TNetTableStockee::ConvertirLecture(const TypeEnregistrementStocke& AStocke, Byte* ARecord, Intf<IErreur>& AErreur,
                                        Integer AOperation)
{
  const Byte* octets = AStocke.Octets;
  const Boolean differables = ReferencesDifferables();
  for (const TypeOperationLecture& l : FOperationsLecture)
  {
    Byte* m = ARecord + l.OffsetMemoire;
    switch (l.Genre)
    {
    case TypeOperationLecture::glCopie:
      CopierOctetsStockes(m, octets + l.OffsetStocke, l.Taille);
      continue;
    case TypeOperationLecture::glBornee:
    {
      const Cardinal v = static_cast<Cardinal>(LireEntierMemoireStocke(octets + l.OffsetStocke, l.Taille, false));
      if (v >= l.Min && v <= l.Max)
      {
        EcrireEntierMemoireStocke(m, l.TailleMemoire, v);
        continue;
      }
      break;
    }
    case TypeOperationLecture::glChaine:
      *reinterpret_cast<String*>(m) = AStocke.Chaines[l.OffsetStocke];
      continue;
    case TypeOperationLecture::glChaineCourte:
    {
      Word longueur;
      std::memcpy(&longueur, octets + l.OffsetStocke, 2);
      if (longueur <= l.Taille)
      {
        // The buffer keeps each short string at an even offset.
        reinterpret_cast<String*>(m)->assign(reinterpret_cast<const Char*>(octets + l.OffsetStocke + 2), longueur);
        continue;
      }
      break;
    }
    case TypeOperationLecture::glConstante:
      if (!l.SurCreation || AOperation == cOperationCreation)
        EcrireEntierMemoireStocke(m, l.TailleMemoire, l.Valeur);
      continue;
    case TypeOperationLecture::glReference:
    {
      Cardinal ident;
      std::memcpy(&ident, octets + l.OffsetStocke, 4);
      if (ident == 0 && l.ZeroAccepte)
      {
        EcrireEntierMemoireStocke(m, 4, 0);
        continue;
      }
      TXiClientServeur_* cible = FCibles[static_cast<std::size_t>(l.Operation)];
      if (ident != 0 && cible && !differables)
        if (const Cardinal numero = cible->NumeroDepuisIdent(ident))
        {
          EcrireEntierMemoireStocke(m, 4, numero);
          continue;
        }
      break;
    }
    case TypeOperationLecture::glGeneral:
      break;
    }
    ConvertirOperationLecture(static_cast<std::size_t>(l.Operation), AStocke, ARecord, AErreur, AOperation);
  }
}

void TNetTableStockee::ConvertirOperationLecture(std::size_t AIndice, const TypeEnregistrementStocke& AStocke,
                                                 Byte* ARecord, Intf<IErreur>& AErreur, Integer AOperation)
{
  const auto& operations = FPlan->Operations();
  const std::size_t i = AIndice;
  const TypeOperationStockee& o = operations[i];
  Byte* m = ARecord + o.OffsetMemoire;
  const TypeChampStocke& c = FPlan->Champ(o);
  // A value for an integer field: checked against its bounds, else the
  // article error and the default the record already holds.
  auto poserEntier = [&](Int64 AValeur) {
    if (o.Bornee && (AValeur < o.Min || AValeur > o.Max))
      ErreurConversionLecture(AErreur,
                              Format(RS_ValeurStockeeHorsBornes_S_D, {c.Nom.empty() ? c.Champ : c.Nom, AValeur}));
    else
      EcrireEntierMemoireStocke(m, o.TailleMemoire, AValeur);
  };
  // A stored text, as a view of the stored record; a short string longer
  // than its capacity is cut once, with an error.
  auto lireTexte = [&]() -> StringView {
    if (o.Genre == TypeGenreStocke::gsString)
      return AStocke.Chaines[o.OffsetStocke];
    Word longueur;
    std::memcpy(&longueur, AStocke.Octets + o.OffsetStocke, 2);
    if (longueur > o.Capacite)
    {
      ErreurConversionLecture(AErreur,
                              Format(RS_ChaineStockeeTropLongue_S_D_D, {c.Nom, Integer(longueur), o.Capacite}));
      longueur = static_cast<Word>(o.Capacite);
    }
    // The buffer keeps each short string at an even offset.
    return StringView(reinterpret_cast<const Char*>(AStocke.Octets + o.OffsetStocke + 2), longueur);
  };
  switch (o.Regle)
  {
  case TypeRegleStockee::rsAbandonne:
    break;
  case TypeRegleStockee::rsSurCreation:
    if (AOperation != cOperationCreation)
      break;
    [[fallthrough]];
  case TypeRegleStockee::rsConstante:
    if (o.Forme == TypeFormeMemoire::fmEntier)
      EcrireEntierMemoireStocke(m, o.TailleMemoire, c.Entier);
    else
      EcrireTexteMemoireStocke(m, o, c.Texte);
    break;
  case TypeRegleStockee::rsCopie:
    if (o.Forme == TypeFormeMemoire::fmEntier)
    {
      const Int64 v = LireEntierStocke(AStocke, o);
      if (o.Genre == TypeGenreStocke::gsBoolean && v > 1)
        ErreurConversionLecture(AErreur, Format(RS_ValeurStockeeHorsBornes_S_D, {c.Nom, v}));
      else
        poserEntier(v);
    }
    else if (o.Forme == TypeFormeMemoire::fmReel)
      std::memcpy(m, AStocke.Octets + o.OffsetStocke, 8);
    else if (o.Forme == TypeFormeMemoire::fmOctets)
      std::memcpy(m, AStocke.Octets + o.OffsetStocke, static_cast<std::size_t>(o.Capacite));
    else if (o.Forme == TypeFormeMemoire::fmTableauOctets)
      *reinterpret_cast<TBytes*>(m) = AStocke.Tableaux[o.IndiceTableau];
    else
      EcrireTexteMemoireStocke(m, o, lireTexte());
    break;
  case TypeRegleStockee::rsConversion:
    // A value the function refuses is the article's error; the field
    // keeps its default.
    try
    {
      auto& stocke = const_cast<TypeEnregistrementStocke&>(AStocke);
      c.Lecture(ValeurConvertieStockee(stocke, o), m);
    }
    catch (const Exception& e)
    {
      ErreurConversionLecture(AErreur, Format(RS_ValeurStockeeRefusee_S_S, {c.Nom, e.Message()}));
    }
    break;
  case TypeRegleStockee::rsReference:
  {
    const auto ident = static_cast<Cardinal>(LireEntierStocke(AStocke, o));
    Cardinal numero = 0;
    if (ReferencesDifferables() && DiffererReference(i, ident, FCibles[i], c.Cible, false))
      numero = AttenteDifferee();
    else if (ident == 0 && c.Zero == TypeZeroReference::zrReserve)
      numero = FCibles[i] ? c.Reserve(FCibles[i]) : 0;
    else if (c.Zero == TypeZeroReference::zrReserveSiInconnu)
    {
      numero = ident != 0 && FCibles[i] ? FCibles[i]->NumeroDepuisIdent(ident) : 0;
      if (numero == 0 && FCibles[i])
        numero = c.Reserve(FCibles[i]);
    }
    else
      numero = IdentVersNumero(FCibles[i], c.Cible, ident, c.Zero == TypeZeroReference::zrRequis, AErreur);
    EcrireEntierMemoireStocke(m, 4, numero);
    break;
  }
  case TypeRegleStockee::rsReferenceParGenre:
  {
    const auto ident = static_cast<Cardinal>(LireEntierStocke(AStocke, o));
    const Int64 genre = o.IndiceGenreStocke >= 0
                          ? LireEntierStocke(AStocke, operations[static_cast<std::size_t>(o.IndiceGenreStocke)])
                          : LireEntierMemoireStocke(ARecord + o.OffsetGenre, o.TailleGenre, false);
    Cardinal numero = 0;
    Boolean connu = false;
    for (const auto& [valeur, table] : FCiblesParGenre[i])
      if (valeur == genre)
      {
        connu = true;
        const TypeCibleGenre* cible = nullptr;
        for (const TypeCibleGenre& cg : c.Cibles)
          if (cg.Genre == genre)
            cible = &cg;
        if (ReferencesDifferables() && DiffererReference(i, ident, table, cible ? cible->Table : nullptr, true))
          numero = AttenteDifferee();
        else
          numero = IdentVersNumero(table, cible ? cible->Table : nullptr, ident, c.Zero == TypeZeroReference::zrRequis,
                                   AErreur);
        break;
      }
    if (!connu && c.CopieHorsCibles)
      numero = ident;
    else if (!connu && ident != 0)
      ErreurConversionLecture(AErreur, Format(RS_DetailIdent_S_D, {c.TexteInexistant, ident}));
    EcrireEntierMemoireStocke(m, 4, numero);
    break;
  }
  case TypeRegleStockee::rsTableValeurs:
  {
    Int64 valeur = c.Defaut;
    if (EstTexteStockeDisposition(o.Genre))
    {
      const StringView texte = lireTexte();
      for (const auto& [libelle, v] : c.Libelles)
        if (ComparerChaines(libelle, texte, ocIgnorerCasse) == 0)
        {
          valeur = v;
          break;
        }
    }
    else
    {
      Int64 ancien = LireEntierStocke(AStocke, o);
      if (c.OctetBas)
        ancien &= 0xFF;
      for (const auto& [a, v] : c.Valeurs)
        if (a == ancien)
        {
          valeur = v;
          break;
        }
    }
    poserEntier(valeur);
    break;
  }
  }
}

void TNetTableStockee::VersStockage(const void* ATable, void* AStocke, Intf<IErreur>& AErreur, Cardinal, Boolean)
{
  AErreur = nullptr;
  if (!FPlan->Disposition().Courante)
    throw EDispositionInvalide(
      Format(RS_DispositionEcritureImpossible_S, {AsciiVersChaine(FPlan->Disposition().NomClasse)}));
  ConvertirEcriture(static_cast<const Byte*>(ATable), *static_cast<TypeEnregistrementStocke*>(AStocke), AErreur);
}

void TNetTableStockee::ConvertirEcriture(const Byte* ARecord, TypeEnregistrementStocke& AStocke, Intf<IErreur>& AErreur)
{
  const auto& operations = FPlan->Operations();
  for (std::size_t i = 0; i < operations.size(); ++i)
  {
    const TypeOperationStockee& o = operations[i];
    const Byte* m = ARecord + o.OffsetMemoire;
    if (o.Regle == TypeRegleStockee::rsCopie && o.Forme == TypeFormeMemoire::fmTableauOctets)
      AStocke.Tableaux[o.IndiceTableau] = *reinterpret_cast<const TBytes*>(m);
    else if (o.Regle == TypeRegleStockee::rsCopie && o.Genre == TypeGenreStocke::gsString)
      AStocke.Chaines[o.OffsetStocke].assign(VueTexteMemoireStocke(m, o));
    else if (o.Regle == TypeRegleStockee::rsConversion)
      FPlan->Champ(o).Ecriture(m, ValeurConvertieStockee(AStocke, o));
    else if (o.Genre != TypeGenreStocke::gsString)
      EcrireOctetsOperation(i, ARecord, AStocke.Octets + o.OffsetStocke, AErreur);
  }
}

void TNetTableStockee::EcrireOctetsOperation(std::size_t AIndice, const Byte* ARecord, Byte* AStocke,
                                             Intf<IErreur>& AErreur)
{
  const TypeOperationStockee& o = FPlan->Operations()[AIndice];
  const Byte* m = ARecord + o.OffsetMemoire;
  switch (o.Regle)
  {
  case TypeRegleStockee::rsAbandonne:
  case TypeRegleStockee::rsConstante:
  case TypeRegleStockee::rsSurCreation:
    // Nothing of the record, or nothing stored: zeros and empty texts.
    break;
  case TypeRegleStockee::rsTableValeurs:
    // Only older layouts map values; a current layout copies.
    break;
  case TypeRegleStockee::rsCopie:
    // A field at least as wide as its stored form gives its low bytes as
    // they are (both little-endian); a narrower one is widened.
    if (o.Forme == TypeFormeMemoire::fmEntier && o.TailleMemoire >= o.TailleStockee)
      std::memcpy(AStocke, m, static_cast<std::size_t>(o.TailleStockee));
    else if (o.Forme == TypeFormeMemoire::fmEntier)
      EcrireEntierMemoireStocke(AStocke, o.TailleStockee, LireEntierMemoireStocke(m, o.TailleMemoire, o.SigneMemoire));
    else if (o.Forme == TypeFormeMemoire::fmReel)
      std::memcpy(AStocke, m, 8);
    else if (o.Forme == TypeFormeMemoire::fmOctets)
      std::memcpy(AStocke, m, static_cast<std::size_t>(o.Capacite));
    else if (o.Genre == TypeGenreStocke::gsChaineCourte)
    {
      // The stored bytes need not be aligned for a Char: copied, not
      // assigned.
      const StringView texte = VueTexteMemoireStocke(m, o);
      const auto n = static_cast<Word>(std::min<std::size_t>(texte.size(), static_cast<std::size_t>(o.Capacite)));
      std::memcpy(AStocke, &n, 2);
      std::memcpy(AStocke + 2, texte.data(), 2u * n);
      std::memset(AStocke + 2 + 2 * n, 0, 2u * static_cast<std::size_t>(o.Capacite - n));
    }
    break;
  case TypeRegleStockee::rsConversion:
    FPlan->Champ(o).Ecriture(m, ValeurConvertieOctets(AStocke, o));
    break;
  case TypeRegleStockee::rsReference:
  {
    const TypeChampStocke& c = FPlan->Champ(o);
    const auto numero = static_cast<Cardinal>(LireEntierMemoireStocke(m, 4, false));
    Cardinal ident = 0;
    // The reserved article is stored as 0.
    if (!(c.Zero == TypeZeroReference::zrReserve && FCibles[AIndice] && numero == c.Reserve(FCibles[AIndice])))
      ident = NumeroVersIdent(FCibles[AIndice], c.Cible, numero,
                              c.Zero == TypeZeroReference::zrRequis || c.Zero == TypeZeroReference::zrReserveSiInconnu,
                              AErreur);
    EcrireEntierMemoireStocke(AStocke, o.TailleStockee, ident);
    break;
  }
  case TypeRegleStockee::rsReferenceParGenre:
  {
    const TypeChampStocke& c = FPlan->Champ(o);
    const auto numero = static_cast<Cardinal>(LireEntierMemoireStocke(m, 4, false));
    const Int64 genre = LireEntierMemoireStocke(ARecord + o.OffsetGenre, o.TailleGenre, false);
    Cardinal ident = 0;
    Boolean connu = false;
    for (const auto& [valeur, table] : FCiblesParGenre[AIndice])
      if (valeur == genre)
      {
        TClass classe = nullptr;
        for (const TypeCibleGenre& cg : c.Cibles)
          if (cg.Genre == genre)
            classe = cg.Table;
        ident = NumeroVersIdent(table, classe, numero, c.Zero == TypeZeroReference::zrRequis, AErreur);
        connu = true;
        break;
      }
    if (!connu && c.CopieHorsCibles)
      ident = numero;
    EcrireEntierMemoireStocke(AStocke, o.TailleStockee, ident);
    break;
  }
  }
}

// --- Writing straight to the section's bytes ---

void TNetTableStockee::PreparerEcritureDirecte()
{
  // Each operation's place in the record's image, as the plan lays it out:
  // a run of fixed fields packed one after the other, a string alone.
  FPasEcriture.clear();
  FOperationsEcriture.clear();
  FEcritureDirectePossible = false;
  if (!FPlan->Disposition().Courante || !FPlan->ImageDirecte())
    return;
  const auto& operations = FPlan->Operations();
  Integer run = -1;
  for (std::size_t i = 0; i < operations.size(); ++i)
  {
    const TypeOperationStockee& o = operations[i];
    Integer taille = 0;
    switch (o.Genre)
    {
    case TypeGenreStocke::gsAucun:
      continue;
    case TypeGenreStocke::gsString:
      // A conversion has no string to write to.
      if (o.Regle == TypeRegleStockee::rsConversion)
        return;
      run = -1;
      FPasEcriture.push_back({o.Regle == TypeRegleStockee::rsCopie ? static_cast<Integer>(i) : -1, -1, 0, 0});
      continue;
    default:
      taille = LargeurFixeStockee(o);
    }
    if (run < 0)
    {
      FPasEcriture.push_back({-1, 0, static_cast<Integer>(FOperationsEcriture.size()), 0});
      run = static_cast<Integer>(FPasEcriture.size()) - 1;
    }
    TypePasEcriture& pas = FPasEcriture[static_cast<std::size_t>(run)];
    // The plain copies, most of a layout, go without the general switch.
    TypeOperationEcriture e;
    e.Operation = static_cast<Integer>(i);
    e.OffsetImage = pas.Taille;
    e.OffsetMemoire = o.OffsetMemoire;
    if (o.Regle == TypeRegleStockee::rsAbandonne || o.Regle == TypeRegleStockee::rsTableValeurs)
      e.Genre = TypeOperationEcriture::geRien;
    else if (o.Regle == TypeRegleStockee::rsCopie &&
             ((o.Forme == TypeFormeMemoire::fmEntier && o.TailleMemoire >= o.TailleStockee) ||
              o.Forme == TypeFormeMemoire::fmReel))
    {
      e.Genre = TypeOperationEcriture::geCopie;
      e.Taille = o.Forme == TypeFormeMemoire::fmReel ? 8 : o.TailleStockee;
    }
    else if (o.Regle == TypeRegleStockee::rsCopie && o.Forme == TypeFormeMemoire::fmOctets)
    {
      e.Genre = TypeOperationEcriture::geCopie;
      e.Taille = o.Capacite;
    }
    else
      e.Genre = TypeOperationEcriture::geGeneral;
    FOperationsEcriture.push_back(e);
    ++pas.Nombre;
    pas.Taille += taille;
  }
  // The same image as the plan's, step for step, or no direct writing.
  const auto& pasPlan = FPlan->PasImage();
  if (pasPlan.size() != FPasEcriture.size())
    return;
  for (std::size_t k = 0; k < pasPlan.size(); ++k)
    if ((pasPlan[k].Chaine < 0) != (FPasEcriture[k].Taille >= 0) ||
        (pasPlan[k].Chaine < 0 && pasPlan[k].Taille != FPasEcriture[k].Taille))
      return;
  FEcritureDirectePossible = true;
}

Boolean TNetTableStockee::EcritureDirecte(IFormatter& AFormatter) const
{
  return FEcritureDirecteActive && FEcritureDirectePossible && typeid(*this) == typeid(TNetTableStockee) &&
         !Options().FluxEnregistrementPersonnalise && FormateurBrut(AFormatter) &&
         AFormatter.GetEncodage() == TEncoding::UTF8();
}

void TNetTableStockee::EcrireImageArticle(const Byte* ARecord, std::vector<Byte>& ASortie, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  const auto& operations = FPlan->Operations();
  for (const TypePasEcriture& pas : FPasEcriture)
  {
    if (pas.Taille >= 0)
    {
      const std::size_t debut = ASortie.size();
      ASortie.resize(debut + static_cast<std::size_t>(pas.Taille));
      Byte* image = ASortie.data() + debut;
      std::memset(image, 0, static_cast<std::size_t>(pas.Taille));
      const TypeOperationEcriture* e = FOperationsEcriture.data() + pas.Premier;
      for (const TypeOperationEcriture* fin = e + pas.Nombre; e != fin; ++e)
        switch (e->Genre)
        {
        case TypeOperationEcriture::geRien:
          break;
        case TypeOperationEcriture::geCopie:
          CopierOctetsStockes(image + e->OffsetImage, ARecord + e->OffsetMemoire, e->Taille);
          break;
        default:
          EcrireOctetsOperation(static_cast<std::size_t>(e->Operation), ARecord, image + e->OffsetImage, AErreur);
        }
      continue;
    }
    StringView texte;
    if (pas.Chaine >= 0)
    {
      const TypeOperationStockee& o = operations[static_cast<std::size_t>(pas.Chaine)];
      texte = VueTexteMemoireStocke(ARecord + o.OffsetMemoire, o);
    }
    // As the binary formatter writes a string in UTF-8: its byte count,
    // then its bytes (plain ASCII is its own UTF-8).
    const std::size_t debut = ASortie.size();
    if (EstAsciiStocke(texte))
    {
      ASortie.resize(debut + 4 + texte.size());
      Byte* image = ASortie.data() + debut;
      EcrireEntierMemoireStocke(image, 4, static_cast<Int64>(texte.size()));
      for (std::size_t i = 0; i < texte.size(); ++i)
        image[4 + i] = static_cast<Byte>(texte[i]);
      continue;
    }
    const std::vector<Byte> octets = TEncoding::UTF8()->GetBytes(texte);
    if (octets.size() > static_cast<std::size_t>(std::numeric_limits<Integer>::max() - 4))
      throw EExceptionEcritureFichier(Intf<IResultat>(Creer<TErreur>(String(RS_ErreurEcritureFlux))));
    ASortie.resize(debut + 4 + octets.size());
    EcrireEntierMemoireStocke(ASortie.data() + debut, 4, static_cast<Int64>(octets.size()));
    std::memcpy(ASortie.data() + debut + 4, octets.data(), octets.size());
  }
}

void TNetTableStockee::EcrireArticles(const Intf<IFormatter>& AFormatter, const TCardinalDynArray& ANumeros,
                                      const String& AMessage, Intf<IErreur>& AErreur)
{
  if (!EcritureDirecte(*AFormatter))
  {
    inherited::EcrireArticles(AFormatter, ANumeros, AMessage, AErreur);
    return;
  }
  // The articles' bytes gathered and handed to the formatter in large
  // blocks: the same bytes as article by article through the stored record.
  constexpr std::size_t cTailleBloc = 1 << 16;
  std::vector<Byte> sortie;
  sortie.reserve(cTailleBloc + 4096);
  auto vider = [&] {
    if (sortie.empty())
      return;
    const auto n = static_cast<Integer>(sortie.size());
    Integer ecrit = -1;
    try
    {
      ecrit = AFormatter->EcrireOctets(sortie.data(), n);
    }
    catch (const Exception&)
    {
      ecrit = -1;
    }
    if (ecrit != n)
      throw EExceptionEcritureFichier(Intf<IResultat>(Creer<TErreur>(String(RS_ErreurEcritureFlux))));
    sortie.clear();
  };
  auto canari = [&](Cardinal AValeur) {
    const std::size_t debut = sortie.size();
    sortie.resize(debut + 4);
    EcrireEntierMemoireStocke(sortie.data() + debut, 4, AValeur);
  };
  TXiClientServeur_* table = Table();
  const std::vector<const TArticleXi_*> articles = ArticlesAEcrire(ANumeros);
  for (std::size_t k = 0; k < ANumeros.size(); ++k)
  {
    PrechargerArticle(articles, k);
    Intf<IErreur> erreur;
    if (!articles[k])
      erreur = Intf<IErreur>(Creer<TErreur>(String(RS_DemandeEcritureArticleInexistant)));
    else
    {
      const std::size_t debut = sortie.size();
      canari(cCanariArticle);
      Boolean echec = false;
      try
      {
        EcrireImageArticle(static_cast<const Byte*>(table->ContenuArticle(articles[k])), sortie, erreur);
      }
      catch (const EExceptionSerialisationArticle& e)
      {
        echec = true;
        erreur = Intf<IErreur>(Creer<TErreur>(e.Message()));
      }
      catch (const EExceptionEcritureFichier&)
      {
        throw;
      }
      catch (const Exception& e)
      {
        echec = true;
        erreur = Intf<IErreur>(Creer<TErreur>(String(RS_ExceptionEgale) + e.Message()));
      }
      // Refused: its canary says so and nothing of it follows.
      if (echec)
      {
        sortie.resize(debut);
        canari(cCanariArticleNonEcrit);
      }
    }
    if (erreur)
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, AMessage);
    if (sortie.size() >= cTailleBloc)
      vider();
  }
  vider();
}

// --- Reading from the section's blocks ---

namespace {
// A block a whole article of a common table fits in many times over; a
// longer string grows it.
constexpr std::size_t cTailleBlocLecture = 1 << 16;
} // namespace

Boolean TNetTableStockee::LectureDirecte(IFormatter& AFormatter) const
{
  return FLectureDirecteActive && FPlan->Disposition().Courante && FPlan->ImageDirecte() &&
         typeid(*this) == typeid(TNetTableStockee) && !Options().FluxEnregistrementPersonnalise &&
         FormateurBrut(AFormatter) && AFormatter.GetEncodage() == TEncoding::UTF8() && AFormatter.GetFlux();
}

void TNetTableStockee::DebuterLectureArticles(const Intf<IFormatter>& AFormatter)
{
  inherited::DebuterLectureArticles(AFormatter);
  FFluxBloc = nullptr;
  FDebutBloc = 0;
  FFinBloc = 0;
  // Nothing is read yet: a stream that fails does so at the article that
  // needs its bytes, as through the formatter.
  if (!LectureDirecte(*AFormatter))
    return;
  FFluxBloc = AFormatter->GetFlux();
  // The first block about the section's least size, so that a small
  // section reads little past its end; it grows as the section needs.
  Int64 article = FAvecCanaris ? 4 : 0;
  for (const TPlanDisposition::TypePasImage& pas : FPlan->PasImage())
    article += pas.Chaine < 0 ? pas.Taille : 4;
  const Int64 estimation = std::max<Int64>(Nombre(), 1) * std::max<Int64>(article, 1);
  FBloc.resize(static_cast<std::size_t>(std::clamp<Int64>(estimation, 256, cTailleBlocLecture)));
}

void TNetTableStockee::TerminerLectureArticles(const Intf<IFormatter>& AFormatter)
{
  TStream* flux = FFluxBloc;
  const auto reste = static_cast<Int64>(FFinBloc - FDebutBloc);
  FFluxBloc = nullptr;
  FDebutBloc = 0;
  FFinBloc = 0;
  // Each section would otherwise keep its block for the base's life.
  FBloc = {};
  // What the block took beyond the section goes back to the stream.
  if (flux && reste > 0)
    flux->Seek(-reste, TSeekOrigin::soCurrent);
  inherited::TerminerLectureArticles(AFormatter);
}

Boolean TNetTableStockee::RemplirBloc(std::size_t ANombre)
{
  const std::size_t reste = FFinBloc - FDebutBloc;
  if (reste >= ANombre)
    return true;
  if (FDebutBloc > 0)
  {
    std::memmove(FBloc.data(), FBloc.data() + FDebutBloc, reste);
    FDebutBloc = 0;
    FFinBloc = reste;
  }
  // Each refill takes a larger block, up to its usual size.
  const std::size_t voulu = std::max(ANombre, std::min(cTailleBlocLecture, 2 * FBloc.size()));
  if (FBloc.size() < voulu)
    FBloc.resize(voulu);
  while (FFinBloc < ANombre)
  {
    const Int64 lu = FFluxBloc->Read(FBloc.data() + FFinBloc, static_cast<Int64>(FBloc.size() - FFinBloc));
    if (lu <= 0)
      return false;
    FFinBloc += static_cast<std::size_t>(lu);
  }
  return true;
}

Integer TNetTableStockee::LireCanari(const Intf<IFormatter>& AFormatter, Cardinal& ACanari)
{
  if (!FFluxBloc)
    return inherited::LireCanari(AFormatter, ACanari);
  if (FFinBloc - FDebutBloc < 4 && !RemplirBloc(4))
    return -1;
  std::memcpy(&ACanari, FBloc.data() + FDebutBloc, 4);
  FDebutBloc += 4;
  return 4;
}

void TNetTableStockee::LireEnregistrement(const Intf<IFormatter>& AFormatter, TConteneurParametre* ABuffer)
{
  if (!FFluxBloc)
  {
    inherited::LireEnregistrement(AFormatter, ABuffer);
    return;
  }
  // The failures of the record serialiser, as it gives them.
  try
  {
    LireImageBloc(*static_cast<TypeEnregistrementStocke*>(ABuffer->FAdresseValeur));
  }
  catch (const EExceptionLectureFichier&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    throw EExceptionLectureFichier(Intf<IResultat>(Creer<TErreur>(e.Message())));
  }
}

void TNetTableStockee::LireImageBloc(TypeEnregistrementStocke& AStocke)
{
  const auto& segments = FPlan->SegmentsImage();
  for (const TPlanDisposition::TypePasImage& pas : FPlan->PasImage())
  {
    if (pas.Chaine < 0)
    {
      if (FFinBloc - FDebutBloc < static_cast<std::size_t>(pas.Taille) &&
          !RemplirBloc(static_cast<std::size_t>(pas.Taille)))
        throw EReadError(RS_ErreurLectureFlux);
      const Byte* image = FBloc.data() + FDebutBloc;
      for (Integer i = pas.Premier; i < pas.Premier + pas.Nombre; ++i)
      {
        const TPlanDisposition::TypeSegmentImage& s = segments[static_cast<std::size_t>(i)];
        CopierOctetsStockes(AStocke.Octets + s.OffsetStocke, image + s.OffsetImage, s.Taille);
      }
      FDebutBloc += static_cast<std::size_t>(pas.Taille);
      continue;
    }
    // A 32-bit byte count then the UTF-8 bytes; a count the rest of the
    // stream cannot hold is a broken section, as the formatter finds it.
    String& texte = AStocke.Chaines[pas.Chaine];
    texte.clear();
    if (FFinBloc - FDebutBloc < 4 && !RemplirBloc(4))
      throw EReadError(RS_ErreurLectureFlux);
    Integer nombre;
    std::memcpy(&nombre, FBloc.data() + FDebutBloc, 4);
    FDebutBloc += 4;
    const auto n = static_cast<std::size_t>(nombre);
    if (nombre < 0 ||
        (n > FFinBloc - FDebutBloc && static_cast<Int64>(n - (FFinBloc - FDebutBloc)) > FFluxBloc->Restant()))
      throw EReadError(RS_ErreurLectureFlux);
    if (FFinBloc - FDebutBloc < n && !RemplirBloc(n))
      throw EReadError(RS_ErreurLectureFlux);
    // Plain ASCII is its own UTF-8: widened as it is copied.
    const Byte* octets = FBloc.data() + FDebutBloc;
    texte.resize(n);
    Char* caracteres = texte.data();
    Byte hauts = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
      hauts |= octets[i];
      caracteres[i] = octets[i];
    }
    if (hauts >= 0x80)
      texte = TEncoding::UTF8()->GetString(octets, n);
    FDebutBloc += n;
  }
}

// --- References resolved once the whole base is read ---

void TNetTableStockee::DebuterLectureBase(std::span<TNetXi* const> ASections)
{
  inherited::DebuterLectureBase(ASections);
  FSectionsCibles.clear();
  FReferencesDifferees.clear();
  FPremiereNonLiee = 0;
  auto noter = [&](TClass AClasse) {
    const TXiClientServeur_* cible = TableCible(AClasse);
    if (!cible || cible == Table())
      return;
    for (const auto& [table, section] : FSectionsCibles)
      if (table == cible)
        return;
    for (const TNetXi* section : ASections)
      if (section != this && section->Table() == cible)
      {
        FSectionsCibles.emplace_back(cible, section);
        return;
      }
  };
  for (const TypeOperationStockee& o : FPlan->Operations())
  {
    const TypeChampStocke& c = FPlan->Champ(o);
    if (c.Regle == TypeRegleStockee::rsReference)
      noter(c.Cible);
    else if (c.Regle == TypeRegleStockee::rsReferenceParGenre)
      for (const TypeCibleGenre& cible : c.Cibles)
        noter(cible.Table);
  }
}

void TNetTableStockee::TerminerLectureBase()
{
  inherited::TerminerLectureBase();
  // A read that failed before the resolution: no stand-in stays.
  if (Table())
    for (std::size_t i = 0; i < FPremiereNonLiee; ++i)
    {
      const TypeReferenceDifferee& r = FReferencesDifferees[i];
      if (r.Numero == 0 || Table()->IdentDepuisNumero(r.Numero) != r.IdentArticle)
        continue;
      void* contenu = Table()->AllouerTampon(true);
      try
      {
        Table()->LireArticle(r.Numero, contenu);
        EcrireEntierMemoireStocke(static_cast<Byte*>(contenu) + FPlan->Operations()[r.Operation].OffsetMemoire, 4, 0);
        Table()->ModifierContenu(r.Numero, contenu);
      }
      catch (const Exception&)
      {
        // The base is not loaded: nothing more to keep.
      }
      Table()->LibererTampon(contenu, true);
    }
  FSectionsCibles.clear();
  FReferencesDifferees = {};
  FPremiereNonLiee = 0;
}

Cardinal TNetTableStockee::AttenteDifferee() const
{
  return cAttenteReferenceDifferee - static_cast<Cardinal>(FReferencesDifferees.size() - 1);
}

Boolean TNetTableStockee::DiffererReference(std::size_t AOperation, Cardinal AIdent, TXiClientServeur_* ACible,
                                            TClass AClasseCible, Boolean AParGenre)
{
  if (!ACible)
    return false;
  const TNetXi* section = nullptr;
  for (const auto& [table, s] : FSectionsCibles)
    if (table == ACible)
    {
      section = s;
      break;
    }
  if (!section || section->ArticlesLus())
    return false;
  // Without an ident, only the reserved article depends on the target's rows.
  if (AIdent == 0)
  {
    const TypeZeroReference zero = FPlan->Champ(FPlan->Operations()[AOperation]).Zero;
    if (AParGenre || (zero != TypeZeroReference::zrReserve && zero != TypeZeroReference::zrReserveSiInconnu))
      return false;
  }
  TypeReferenceDifferee r;
  r.Operation = AOperation;
  r.Ident = AIdent;
  r.Cible = ACible;
  r.ClasseCible = AClasseCible;
  r.ParGenre = AParGenre;
  FReferencesDifferees.push_back(r);
  return true;
}

void TNetTableStockee::LierReferencesDifferees(Cardinal ANumero)
{
  if (FPremiereNonLiee == FReferencesDifferees.size())
    return;
  if (ANumero == 0 || !Table())
  {
    FReferencesDifferees.resize(FPremiereNonLiee);
    return;
  }
  const Cardinal ident = Table()->IdentDepuisNumero(ANumero);
  for (std::size_t i = FPremiereNonLiee; i < FReferencesDifferees.size(); ++i)
  {
    FReferencesDifferees[i].Numero = ANumero;
    FReferencesDifferees[i].IdentArticle = ident;
  }
  FPremiereNonLiee = FReferencesDifferees.size();
}

void TNetTableStockee::OublierReferencesDifferees(Cardinal ANumero)
{
  for (std::size_t i = 0; i < FPremiereNonLiee; ++i)
    if (FReferencesDifferees[i].Numero == ANumero)
      FReferencesDifferees[i].Numero = 0;
}

Cardinal TNetTableStockee::ResoudreReferenceDifferee(const TypeReferenceDifferee& AReference, Intf<IErreur>& AErreur)
{
  const TypeChampStocke& c = FPlan->Champ(FPlan->Operations()[AReference.Operation]);
  TXiClientServeur_* cible = AReference.Cible;
  const Cardinal ident = AReference.Ident;
  if (!AReference.ParGenre)
  {
    if (ident == 0 && c.Zero == TypeZeroReference::zrReserve)
      return c.Reserve(cible);
    if (c.Zero == TypeZeroReference::zrReserveSiInconnu)
    {
      const Cardinal numero = ident != 0 ? cible->NumeroDepuisIdent(ident) : 0;
      return numero != 0 ? numero : c.Reserve(cible);
    }
  }
  return IdentVersNumero(cible, AReference.ClasseCible, ident, c.Zero == TypeZeroReference::zrRequis, AErreur);
}

void TNetTableStockee::ResoudreReferencesArticle(std::size_t ADebut, std::size_t AFin, Intf<IErreur>& AErreur)
{
  TXiClientServeur_* table = Table();
  const TypeReferenceDifferee& premiere = FReferencesDifferees[ADebut];
  // Deleted or replaced by a command since it was read: nothing waits.
  if (premiere.Numero == 0 || table->IdentDepuisNumero(premiere.Numero) != premiere.IdentArticle)
    return;
  void* contenu = table->AllouerTampon(true);
  try
  {
    table->LireArticle(premiere.Numero, contenu);
    auto ecrire = [&](const TypeReferenceDifferee& AReference, Cardinal ANumero) {
      EcrireEntierMemoireStocke(static_cast<Byte*>(contenu) + FPlan->Operations()[AReference.Operation].OffsetMemoire,
                                4, ANumero);
    };
    for (std::size_t i = ADebut; i < AFin; ++i)
      ecrire(FReferencesDifferees[i], ResoudreReferenceDifferee(FReferencesDifferees[i], AErreur));
    // Through the table, so that its indexes follow. Refused (a unique
    // index the resolved reference collides in): reported, the references
    // left at 0; refused again, the article is refused as at its creation.
    if (!table->ModifierContenu(premiere.Numero, contenu))
    {
      const String refus = Format(RS_ReferenceDiffereeRefusee_S_S, {NomDonnee(), TexteDerniereErreurTable(table)});
      ErreurConversionLecture(AErreur, Format(RS_DetailIdent_S_D, {refus, Integer(premiere.IdentArticle)}));
      for (std::size_t i = ADebut; i < AFin; ++i)
        ecrire(FReferencesDifferees[i], 0);
      if (!table->ModifierContenu(premiere.Numero, contenu))
      {
        const String creation = Format(RS_LireArticleErreurCreation_S_S,
                                       {NomDonnee(), TexteDerniereErreurTable(table)});
        table->SupprimerArticle(premiere.Numero);
        ErreurConversionLecture(AErreur, Format(RS_DetailIdent_S_D, {creation, Integer(premiere.IdentArticle)}));
      }
    }
  }
  catch (const Exception& e)
  {
    ErreurConversionLecture(AErreur, Format(RS_ExceptionConversionArticle_S_S,
                                            {AsciiVersChaine(FPlan->Disposition().NomClasse), e.Message()}));
  }
  table->LibererTampon(contenu, true);
}

void TNetTableStockee::ResoudreReferencesDifferees(Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (FPremiereNonLiee == 0 || !Table())
    return;
  // Gathered as the section's read gathers its articles' errors.
  Intf<IErreur> erreurs;
  const String messageArticle = Format(RS_LireArticleErreurConvertion_S, {NomDonnee()});
  std::size_t debut = 0;
  while (debut < FPremiereNonLiee)
  {
    std::size_t fin = debut + 1;
    while (fin < FPremiereNonLiee && FReferencesDifferees[fin].Numero == FReferencesDifferees[debut].Numero)
      ++fin;
    Intf<IErreur> erreur;
    ResoudreReferencesArticle(debut, fin, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), erreurs, messageArticle);
    debut = fin;
  }
  FReferencesDifferees.clear();
  FPremiereNonLiee = 0;
  Intf<IErreur> section;
  AjouterErreurAuResultat(Intf<IResultat>(erreurs), section, Format(RS_LireDonneeErreurChargement_S, {NomDonnee()}));
  AjouterErreurAuResultat(Intf<IResultat>(section), AErreur,
                          Format(RS_ErreurDeserialisationNetDonnee_S, {NomDonnee()}));
}

// --- Instanciators ---

const TypeChoixDisposition* ChoisirDisposition(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit,
                                               const TypeVersion& AVersion)
{
  for (const TypeChoixDisposition& choix : AInstanciateur.Choix)
  {
    if (choix.Produit != cProduitNonAssigne && choix.Produit != AProduit)
      continue;
    if (!choix.Borne.Numeros.empty() && !(AVersion < choix.Borne))
      continue;
    return &choix;
  }
  return nullptr;
}

std::vector<Byte> VersionMinimale(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit)
{
  for (const TypeVersionMinimale& v : AInstanciateur.VersionsMinimales)
    if (v.Produit == AProduit)
      return v.Numeros;
  return {};
}

namespace {
String TexteVersionStockee(const TypeVersion& AVersion)
{
  String r;
  for (Byte n : AVersion.Numeros)
  {
    if (!r.empty())
      r += u'.';
    r += IntToStr(n);
  }
  return r;
}
} // namespace

void VerifierDisponibilite(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit, const TypeVersion& AVersion)
{
  // A table the stored base does not hold needs no reader.
  if (TypeVersion::ComparerNumeros(AVersion.Numeros, VersionMinimale(AInstanciateur, AProduit)) < 0)
    return;
  const TypeChoixDisposition* choix = ChoisirDisposition(AInstanciateur, AProduit, AVersion);
  if (choix && !choix->Disposition && choix->Manquant)
    throw EExceptionLecteurIndisponible(
      Format(RS_LecteurIndisponible_S_D_S_S,
             {AInstanciateur.Tag, Integer(AProduit), TexteVersionStockee(AVersion), AsciiVersChaine(choix->Manquant)}));
}

TNetXi* Instancier(const TypeInstanciateurStocke& AInstanciateur, const TypeContexteInstanciation& AContexte)
{
  const Byte produit = AContexte.Produit;
  VerifierDisponibilite(AInstanciateur, produit, AContexte.Version);
  const TypeChoixDisposition* choix = ChoisirDisposition(AInstanciateur, produit, AContexte.Version);
  const TypeDispositionStockee* disposition = choix ? choix->Disposition : nullptr;
  const std::vector<Byte> minimum = VersionMinimale(AInstanciateur, produit);
  const Boolean canaris = FichierAvecCanaris(produit, AContexte.VersionFichier);
  TXiClientServeur_* table = AContexte.BaseXi ? dynamic_cast<TXiClientServeur_*>(
                                                  AContexte.BaseXi->GetTableFromType(AInstanciateur.ClasseTable))
                                              : nullptr;
  TNetXi* netXi = nullptr;
  if (disposition && AContexte.CreerNetTable)
    netXi = AContexte.CreerNetTable(AInstanciateur.ClasseTable, minimum, [&](TXiClientServeur_* ATable) -> TNetXi* {
      return Creer<TNetTableStockee>(*disposition, AContexte.InfosBase, minimum, AInstanciateur.Tag, ATable,
                                     AContexte.BaseXi, canaris);
    });
  else if (table)
    // No reader for this range: the table keeps numbering its idents.
    table->SetGestionnaireModifications(Intf<IPersistanceXi>(Creer<TPersistanceBidonPourIdentsAuto>(table)));
  if (AInstanciateur.Gestionnaire && table)
    AContexte.BaseXi->DeclarerGestionnaireArticlesInitiaux(AInstanciateur.ClasseTable,
                                                           AInstanciateur.Gestionnaire(AContexte.BaseXi, table));
  if (AInstanciateur.Enregistrements && AContexte.Convertisseurs)
    AInstanciateur.Enregistrements(AContexte, dynamic_cast<TNetTableStockee*>(netXi));
  return netXi;
}

std::vector<const TypeDispositionStockee*> DispositionsDe(const TypeInstanciateurStocke& AInstanciateur)
{
  std::vector<const TypeDispositionStockee*> r;
  for (const TypeChoixDisposition& choix : AInstanciateur.Choix)
    if (choix.Disposition)
      r.push_back(choix.Disposition);
  return r;
}
