#include "datamodel/stored/parameters/NetParametresBaseFen.h"

TNetParametresBaseFenmor::TNetParametresBaseFenmor(const TypeContexteNetParametres& AContexte,
                                                   const TypeBlocsParametresFen& ABlocs, String ATag,
                                                   TParametresBase* ABloc)
  : TNetParametresBase(AContexte, std::move(ATag), ABloc), FBlocs(ABlocs)
{
}

String TNetParametresBaseFenmor::TagTraduit(const String& ATagLu, Byte AProduit, const TypeVersion& AVersion)
{
  if (AProduit != pbDalmire)
    return ATagLu;
  if (ATagLu == u"TPS" && TypeVersion::Comparer(AVersion, TypeVersion{12, 0, 0, 0}) < 0)
    return u"ANNEE";
  if (TypeVersion::Comparer(AVersion, TypeVersion{20, 0, 0, 0}) < 0)
  {
    if (ATagLu == u"LIBH")
      return u"LIBL";
    if (ATagLu == u"CFG")
      return u"PCF";
    if (ATagLu == u"IDN")
      return u"PID";
  }
  return ATagLu;
}

String TNetParametresBaseFenmor::TraduireTag(const String& ATagLu) const
{
  return TagTraduit(ATagLu, Contexte().ProduitOrigine, Contexte().VersionBase);
}
