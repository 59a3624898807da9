<?xml version="1.0" encoding="UTF-8"?>
<!-- The full validation report under the sibling edition. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="tutto.xsl"/>
  <xsl:param name="edizione" select="'Pirel Zodu'"/>
</xsl:stylesheet>
