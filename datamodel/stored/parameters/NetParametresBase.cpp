#include "datamodel/stored/parameters/NetParametresBase.h"

#include "foundation/runtime/Flux.h"
#include "foundation/runtime/TexteLocal.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"

#include <exception>

namespace {
[[noreturn]] void LeverLectureParametres(const String& AMessage)
{
  throw EExceptionLectureFichier(Intf<IResultat>(Intf<IErreur>(Creer<TErreur>(AMessage))));
}
} // namespace

void VerifierLecture(Integer AResultat)
{
  if (AResultat < 0)
    LeverLectureParametres(RS_LectureParametresIncomplete);
}

void VerifierEcriture(Integer AResultat)
{
  if (AResultat < 0)
    throw EExceptionEcritureFichier(
      Intf<IResultat>(Intf<IErreur>(Creer<TErreur>(String(RS_EcritureParametresIncomplete)))));
}

void EcrireStocke(IFormatterTypesSimples& F, Boolean AValeur)
{
  VerifierEcriture(F.EcrireBool(AValeur));
}
void EcrireStocke(IFormatterTypesSimples& F, Byte AValeur)
{
  VerifierEcriture(F.EcrireByte(AValeur));
}
void EcrireStocke(IFormatterTypesSimples& F, Integer AValeur)
{
  VerifierEcriture(F.EcrireLongInt(AValeur));
}
void EcrireStocke(IFormatterTypesSimples& F, Cardinal AValeur)
{
  VerifierEcriture(F.EcrireLongWord(AValeur));
}
void EcrireStocke(IFormatterTypesSimples& F, Int64 AValeur)
{
  VerifierEcriture(F.EcrireInt64(AValeur));
}
void EcrireStocke(IFormatterTypesSimples& F, Double AValeur)
{
  VerifierEcriture(F.EcrireDouble(AValeur));
}
void EcrireStocke(IFormatterTypesSimples& F, const String& AValeur)
{
  VerifierEcriture(F.EcrireString(AValeur));
}
void EcrireStocke(IFormatterTypesSimples& F, const TypeDuree& AValeur)
{
  EcrireStocke(F, AValeur.FValeur);
}
void EcrireStocke(IFormatterTypesSimples& F, const TypeDomaine& AValeur)
{
  EcrireStocke(F, static_cast<Int64>(AValeur.Valeur()));
}

void LireStocke(IFormatterTypesSimples& F, Boolean& AValeur)
{
  AValeur = LireBooleen(F);
}
void LireStocke(IFormatterTypesSimples& F, Byte& AValeur)
{
  VerifierLecture(F.LireByte(AValeur));
}
void LireStocke(IFormatterTypesSimples& F, Integer& AValeur)
{
  VerifierLecture(F.LireLongInt(AValeur));
}
void LireStocke(IFormatterTypesSimples& F, Cardinal& AValeur)
{
  VerifierLecture(F.LireLongWord(AValeur));
}
void LireStocke(IFormatterTypesSimples& F, Int64& AValeur)
{
  VerifierLecture(F.LireInt64(AValeur));
}
void LireStocke(IFormatterTypesSimples& F, Double& AValeur)
{
  VerifierLecture(F.LireDouble(AValeur));
}
void LireStocke(IFormatterTypesSimples& F, String& AValeur)
{
  VerifierLecture(F.LireString(AValeur));
}
void LireStocke(IFormatterTypesSimples& F, TypeDuree& AValeur)
{
  LireStocke(F, AValeur.FValeur);
}
void LireStocke(IFormatterTypesSimples& F, TypeDomaine& AValeur)
{
  Int64 valeur = 0;
  LireStocke(F, valeur);
  AValeur = TypeDomaine::DepuisValeur(static_cast<UInt64>(valeur));
}

Boolean LireBooleen(IFormatterTypesSimples& F)
{
  Byte octet = 0;
  VerifierLecture(F.LireByte(octet));
  return octet != 0;
}

std::vector<Byte> LireOctetsBruts(IFormatterTypesSimples& F, Integer ANombre)
{
  std::vector<Byte> octets(static_cast<std::size_t>(ANombre));
  if (ANombre > 0)
    VerifierLecture(F.LireOctets(octets.data(), ANombre));
  return octets;
}

Boolean EssayerLireOctets(IFormatterTypesSimples& F, Integer ANombre, std::vector<Byte>& AOctets)
{
  if (ANombre < 0)
    return false;
  TStream* flux = F.GetFlux();
  if (flux && flux->Restant() < ANombre)
    return false;
  std::vector<Byte> octets(static_cast<std::size_t>(ANombre));
  try
  {
    if (ANombre > 0 && F.LireOctets(octets.data(), ANombre) < 0)
      return false;
  }
  catch (const Exception&)
  {
    return false;
  }
  AOctets = std::move(octets);
  return true;
}

Boolean EssayerLireChaine(IFormatterTypesSimples& F, String& AValeur)
{
  TStream* flux = F.GetFlux();
  const Int64 position = flux ? flux->GetPosition() : 0;
  String valeur;
  Boolean lu = false;
  try
  {
    lu = F.LireString(valeur) >= 0;
  }
  catch (const Exception&)
  {
    lu = false;
  }
  if (!lu)
  {
    // A length the rest cannot hold consumed its four bytes: the next
    // reader starts where this one did.
    if (flux)
      flux->SetPosition(position);
    return false;
  }
  AValeur = std::move(valeur);
  return true;
}

void EcrireOctetsCompte(IFormatterTypesSimples& F, const std::vector<Byte>& AOctets)
{
  EcrireStocke(F, static_cast<Cardinal>(AOctets.size()));
  if (!AOctets.empty())
    VerifierEcriture(F.EcrireOctets(AOctets.data(), static_cast<Integer>(AOctets.size())));
}

std::vector<Byte> LireOctetsCompte(IFormatterTypesSimples& F)
{
  const Cardinal nombre = LireStocke<Cardinal>(F);
  // The count is checked against what the stream still holds before any
  // storage is made for it.
  TStream* flux = F.GetFlux();
  if (flux && static_cast<Int64>(nombre) > flux->GetSize() - flux->GetPosition())
    LeverLectureParametres(RS_LectureParametresIncomplete);
  if (nombre > 0x7FFFFFFF)
    LeverLectureParametres(RS_LectureParametresIncomplete);
  return LireOctetsBruts(F, static_cast<Integer>(nombre));
}

void EcrireCanary(IFormatterTypesSimples& F)
{
  EcrireStocke(F, cCanaryParametres);
}

void LireCanary(IFormatterTypesSimples& F)
{
  if (LireStocke<Cardinal>(F) != cCanaryParametres)
    LeverLectureParametres(RS_CanaryParametresNonVerifie);
}

TNetParametresBase::TNetParametresBase(const TypeContexteNetParametres& AContexte, String ATag, TParametresBase* ABloc)
  : FContexte(AContexte), FTag(std::move(ATag)), FBloc(ABloc)
{
}

Boolean TNetParametresBase::Avant(std::initializer_list<Byte> AVersion) const
{
  return Avant(TypeVersion(AVersion));
}

Boolean TNetParametresBase::Avant(const TypeVersion& AVersion) const
{
  return !FRestauration && TypeVersion::Comparer(FContexte.VersionBase, AVersion) < 0;
}

void TNetParametresBase::Ecrire(IFormatterTypesSimples& F)
{
  EcrireStocke(F, FTag);
  EcrireValeurs(F);
}

void TNetParametresBase::Lire(IFormatterTypesSimples& F)
{
  // The block as it is, in the current layout, to put back if the stored
  // bytes turn out not to be this block's.
  TMemoryStream instantane;
  {
    TBinaryFormatter ecriture(&instantane, false);
    FInstantane = true;
    try
    {
      EcrireValeurs(ecriture);
    }
    catch (...)
    {
      FInstantane = false;
      throw;
    }
    FInstantane = false;
  }
  try
  {
    if (TagStocke())
    {
      const String tag = TraduireTag(LireStocke<String>(F));
      if (ComparerChaines(tag, FTag, ocIgnorerCasse) != 0)
        LeverLectureParametres(RS_NomParametresIncorrect);
    }
    LireValeurs(F);
  }
  catch (...)
  {
    const std::exception_ptr erreur = std::current_exception();
    instantane.SetPosition(0);
    TBinaryFormatter lecture(&instantane, false);
    FRestauration = true;
    try
    {
      LireValeurs(lecture);
    }
    catch (...)
    {
      // The block's own image always reads back; the first error is the
      // one to report.
    }
    FRestauration = false;
    std::rethrow_exception(erreur);
  }
}
