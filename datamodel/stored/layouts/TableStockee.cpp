#include "datamodel/stored/layouts/TableStockee.h"

#include "foundation/containers/ChaineCourte.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "invocation/basefile/CustomNetTable.h"
#include "invocation/basefile/NetEnvoiPartiel.h"
#include "invocation/results/NetResultat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>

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

// The low ATaille bytes of the value (the record is little-endian).
void EcrireEntierMemoireStocke(Byte* AAdresse, Integer ATaille, Int64 AValeur)
{
  static_assert(std::endian::native == std::endian::little);
  std::memcpy(AAdresse, &AValeur, static_cast<std::size_t>(ATaille));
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
  const auto& operations = FPlan->Operations();
  for (std::size_t i = 0; i < operations.size(); ++i)
  {
    const TypeOperationStockee& o = operations[i];
    const TypeChampStocke& c = FPlan->Champ(o);
    Byte* m = ARecord + o.OffsetMemoire;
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
      if (ident == 0 && c.Zero == TypeZeroReference::zrReserve)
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
    const TypeChampStocke& c = FPlan->Champ(o);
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
        std::memcpy(AStocke.Octets + o.OffsetStocke, m, static_cast<std::size_t>(o.TailleStockee));
      else if (o.Forme == TypeFormeMemoire::fmEntier)
        EcrireEntierStocke(AStocke, o, LireEntierMemoireStocke(m, o.TailleMemoire, o.SigneMemoire));
      else if (o.Forme == TypeFormeMemoire::fmReel)
        std::memcpy(AStocke.Octets + o.OffsetStocke, m, 8);
      else if (o.Forme == TypeFormeMemoire::fmOctets)
        std::memcpy(AStocke.Octets + o.OffsetStocke, m, static_cast<std::size_t>(o.Capacite));
      else if (o.Forme == TypeFormeMemoire::fmTableauOctets)
        AStocke.Tableaux[o.IndiceTableau] = *reinterpret_cast<const TBytes*>(m);
      else if (o.Genre == TypeGenreStocke::gsString)
        AStocke.Chaines[o.OffsetStocke].assign(VueTexteMemoireStocke(m, o));
      else
      {
        // The stored bytes need not be aligned for a Char: copied, not
        // assigned.
        const StringView texte = VueTexteMemoireStocke(m, o);
        const auto n = static_cast<Word>(std::min<std::size_t>(texte.size(), static_cast<std::size_t>(o.Capacite)));
        Byte* p = AStocke.Octets + o.OffsetStocke;
        std::memcpy(p, &n, 2);
        std::memcpy(p + 2, texte.data(), 2u * n);
        std::memset(p + 2 + 2 * n, 0, 2u * static_cast<std::size_t>(o.Capacite - n));
      }
      break;
    case TypeRegleStockee::rsConversion:
      c.Ecriture(m, ValeurConvertieStockee(AStocke, o));
      break;
    case TypeRegleStockee::rsReference:
    {
      const auto numero = static_cast<Cardinal>(LireEntierMemoireStocke(m, 4, false));
      Cardinal ident = 0;
      // The reserved article is stored as 0.
      if (!(c.Zero == TypeZeroReference::zrReserve && FCibles[i] && numero == c.Reserve(FCibles[i])))
        ident = NumeroVersIdent(
          FCibles[i], c.Cible, numero,
          c.Zero == TypeZeroReference::zrRequis || c.Zero == TypeZeroReference::zrReserveSiInconnu, AErreur);
      EcrireEntierStocke(AStocke, o, ident);
      break;
    }
    case TypeRegleStockee::rsReferenceParGenre:
    {
      const auto numero = static_cast<Cardinal>(LireEntierMemoireStocke(m, 4, false));
      const Int64 genre = LireEntierMemoireStocke(ARecord + o.OffsetGenre, o.TailleGenre, false);
      Cardinal ident = 0;
      Boolean connu = false;
      for (const auto& [valeur, table] : FCiblesParGenre[i])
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
      EcrireEntierStocke(AStocke, o, ident);
      break;
    }
    }
  }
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
