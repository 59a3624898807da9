<?xml version="1.0" encoding="UTF-8"?>
<!-- The validation report with its errors and warnings only: the findings of
     the filing, then one line per field, sub-panel or panel that carries a
     finding, with its form, its panel's title and the explanation. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="tutto.xsl"/>
  <xsl:param name="soloErrori" select="true()"/>
</xsl:stylesheet>
